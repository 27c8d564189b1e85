/*
 * Finds the factory that makes model server transports and hands it out wrapped in a
 * ModelServerModule. Entry points linked into the program win; otherwise a module file beside the
 * program is opened and its factory looked up by name. The outcome is worked out once and shared
 * by all callers of ofThisProgram, while load opens the given path each time.
 */
#include "platform/ai/modelservermodule.h"

#include "widgets/appmodule.h"

#include <QtDebug>

// The module's entry points where a program links its code in; weak, so a program without it
// (the app itself) still links, and finds them null.
extern "C" {
__attribute__((weak)) const char *orvane_modelserver_build();
__attribute__((weak)) orvane::app::ModelServerTransport *
orvane_modelserver_new_transport(orvane::app::ModelServerTransport::Resolver resolver,
                                 orvane::app::ModelServerTransport::IsLoopback *isLoopback);
}

namespace orvane::app {

const ModelServerModule *ModelServerModule::ofThisProgram(QString &error) {
    struct Loaded {
        std::unique_ptr<ModelServerModule> module;
        QString error;
    };
    // Runs at the first call only, and a failure is kept too: a module file put in place later is
    // not noticed until the program starts again.
    static const Loaded loaded = []() -> Loaded {
        // An unresolved weak function has a null address, so both are tested before either is
        // used.
        if (orvane_modelserver_build && orvane_modelserver_new_transport) {
            std::unique_ptr<ModelServerModule> linked(new ModelServerModule);
            linked->newTransport_ = orvane_modelserver_new_transport;
            return {std::move(linked), {}};
        }
        // Kept as 8-bit text in the program, where the install test reads it.
        const QString path = appmodule::besideProgram(ORVANE_MODELSERVER_MODULE_FROM_PROGRAM);
        // Stands only when path is empty; otherwise load sets the reason.
        QString why = QStringLiteral("the program's own file is not known");
        std::unique_ptr<ModelServerModule> module = path.isEmpty() ? nullptr : load(path, why);
        if (module)
            return {std::move(module), {}};
        qWarning().noquote() << QStringLiteral("The model server cannot be asked: ") + why;
        return {nullptr, why};
    }();
    error = loaded.error;
    return loaded.module.get();
}

std::unique_ptr<ModelServerModule> ModelServerModule::load(const QString &path, QString &error) {
    const QString what = QStringLiteral("Orvane's model server module");
    void *handle = appmodule::open(path, buildName, what, error);
    if (!handle)
        return nullptr;
    // The handle is not stored: the library stays open from here on, because newTransport_ points
    // into its code.
    std::unique_ptr<ModelServerModule> module(new ModelServerModule);
    module->newTransport_ =
        reinterpret_cast<NewTransportFunction *>(appmodule::entry(handle, newTransportName));
    if (!module->newTransport_) {
        error = path + QStringLiteral(" is not ") + what;
        appmodule::close(handle);
        return nullptr;
    }
    return module;
}

} // namespace orvane::app
