#include "widgets/appmodule.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstring>

namespace orvane::app::appmodule {

QString besideProgram(const char *fromProgram) {
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty())
        return {};
    return QFileInfo(program).absolutePath() + QLatin1Char('/') + QLatin1String(fromProgram);
}

void *open(const QString &path, const char *buildEntry, const QString &what, QString &error) {
    // Loaded for good: its Qt objects and its connections live to the end.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    using BuildFunction = const char *();
    auto *build = reinterpret_cast<BuildFunction *>(dlsym(handle, buildEntry));
    if (!build) {
        error = path + QStringLiteral(" is not ") + what;
        dlclose(handle);
        return nullptr;
    }
    // Its objects cross into the app as they are: it must come from the same build.
    if (std::strcmp(build(), ORVANE_MODULE_BUILD) != 0) {
        error = path + QStringLiteral(" comes from build ") + QString::fromUtf8(build()) +
                QStringLiteral(", not ") + QStringLiteral(ORVANE_MODULE_BUILD);
        dlclose(handle);
        return nullptr;
    }
    return handle;
}

void *entry(void *module, const char *name) {
    return dlsym(module, name);
}

void close(void *module) {
    dlclose(module);
}

} // namespace orvane::app::appmodule
