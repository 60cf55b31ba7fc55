// Renders one SVG drawing to a PNG at the drawing's own size (its width and
// height attributes), so the program's pictures are kept as vector sources and
// built as the bitmaps that style sheets and QPixmap expect.
//
// usage: zyvent-svg2png IN.svg OUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Text in a drawing needs fonts, and fonts need a platform; this tool runs
    // during the build, where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: zyvent-svg2png IN.svg OUT.png\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "zyvent-svg2png: cannot read " << args.at(1) << "\n";
        return 1;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        err << "zyvent-svg2png: " << args.at(1) << " has no width and height\n";
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    if (!image.save(args.at(2), "PNG")) {
        err << "zyvent-svg2png: cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
