#ifndef MAKERADDRESSES_H
#define MAKERADDRESSES_H

#include <QString>

// How to reach the maker of the units and of this program, in one place: the
// about dialog, the overview's retrofit notes, the WiFi page's links and the
// application's organisation domain all take their addresses from here. The
// translated notes carry a placeholder for the link, never the address.
class CMakerAddresses
{
public:
    static constexpr const char* WebDomain = "orvelle.example";
    static constexpr const char* WebSite = "https://www.orvelle.example";
    static constexpr const char* EMail = "service@orvelle.example";
    static constexpr const char* ProductPage = "https://www.orvelle.example/zyvent";
    static constexpr const char* RetrofitPage = "https://www.orvelle.example/zyvent/retrofit";
    static constexpr const char* WifiSetupPage = "https://www.orvelle.example/zyvent/wifi-setup";

    // A rich-text link to strAddress that shows strText (the address when empty).
    static QString link(const QString& strAddress, const QString& strText = QString())
    {
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(strAddress, strText.isEmpty() ? strAddress : strText);
    }
};

#endif // MAKERADDRESSES_H
