/*
 * Keeps one QTranslator per base name. They are created in the constructor, filled by load, added
 * to the application by install, and removed in the destructor only if install ran.
 * registerResources runs the embedded resource registration once per process. loadCommon lets a
 * caller fill its own translator from that resource without an installer.
 */
#include "TranslationInstaller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

#include <mutex>

// Q_INIT_RESOURCE declares the resource's init function, which lives in the global
// namespace, so it must be called from here.
static void initCommonTranslationResources()
{
    Q_INIT_RESOURCE(common_translations);
}

void CTranslationInstaller::registerResources()
{
    static std::once_flag s_once;
    // call_once makes repeated calls from constructors and loadCommon register once, even across
    // threads.
    std::call_once(s_once, initCommonTranslationResources);
}

CTranslationInstaller::CTranslationInstaller(const QStringList& baseNames, const QString& strDirectory)
    : CTranslationInstaller(baseNames, QStringList { strDirectory })
{
}

CTranslationInstaller::CTranslationInstaller(const QStringList& baseNames, const QStringList& directories)
    : m_BaseNames(baseNames)
    , m_Directories(directories)
{
    registerResources();
    // Translator i belongs to base name i; load relies on this index match.
    for (int i = 0; i < m_BaseNames.size(); ++i)
        m_Translators.push_back(std::make_unique<QTranslator>());
}

CTranslationInstaller::~CTranslationInstaller()
{
    if (!m_bInstalled)
        return;
    for (const auto& translator : m_Translators)
        QCoreApplication::removeTranslator(translator.get());
}

bool CTranslationInstaller::load(const QString& strLocaleName)
{
    bool bAll = true;
    for (int i = 0; i < m_BaseNames.size(); ++i) {
        const QString fileName = m_BaseNames.at(i) + strLocaleName;
        QTranslator& translator = *m_Translators.at(size_t(i));
        bool bLoaded = false;
        for (const QString& directory : qAsConst(m_Directories)) {
            // Directories are tried in list order, and the first successful load ends the search
            // for this base name.
            if (translator.load(fileName, directory)) {
                bLoaded = true;
                break;
            }
        }
        if (!bLoaded) {
            qDebug() << "CTranslationInstaller::load: no translation" << fileName << "in" << m_Directories;
            // The loop goes on, so the other base names still load.
            bAll = false;
        }
    }
    return bAll;
}

void CTranslationInstaller::install()
{
    // Guards against adding every translator to the application a second time.
    if (m_bInstalled)
        return;
    for (const auto& translator : m_Translators)
        QCoreApplication::installTranslator(translator.get());
    m_bInstalled = true;
}

bool CTranslationInstaller::loadCommon(QTranslator& translator, const QString& strLocaleName)
{
    registerResources();
    // Always reads from the resource directory, whatever directories a constructor was given.
    return translator.load(QLatin1String(CommonBaseName) + strLocaleName, QLatin1String(ResourceDirectory));
}
