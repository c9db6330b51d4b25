/*
 * Makes Chinese (China) the default locale and installs Qt's own base translation for that locale,
 * at most once per process.
 */
#include "programlocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void useProgramLocale()
{
    static bool done = false;
    // Without an application object the call does nothing and leaves done false, so a later call
    // made after the application exists still runs.
    if (done || !QCoreApplication::instance())
        return;
    done = true;
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    QLocale::setDefault(chinese);
    auto *qt = new QTranslator(QCoreApplication::instance());
    // When the qtbase translation cannot be loaded, the translator is deleted and Qt's own texts
    // stay untranslated.
    if (qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace ui
