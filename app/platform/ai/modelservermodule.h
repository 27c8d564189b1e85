#pragma once

#include "platform/ai/modelservertransport.h"

#include <QString>

#include <memory>

namespace orvane::app {

// The model server's client talks HTTP through Qt Network, which maps its own library and, for
// the proxies and logins it supports, Kerberos, GSSAPI and libproxy: more than a MiB of a
// session that never asks a model server. So the transport lives in a module of its own
// (orvane-modelserver.so), installed with the app and loaded at the first request. Programs that
// link its code in (the tests) use it as linked, without loading anything.
class ModelServerModule {
public:
    // The entry points the module exports, by these names, with these types.
    using BuildFunction = const char *();
    using NewTransportFunction = ModelServerTransport *(
        ModelServerTransport::Resolver resolver, ModelServerTransport::IsLoopback *isLoopback);
    static constexpr const char *buildName = "orvane_modelserver_build";
    static constexpr const char *newTransportName = "orvane_modelserver_new_transport";

    // The module of this program: linked in, else the one installed with it, at the place fixed
    // when it was built relative to the program's own file, loaded at the first call. Null when
    // there is none or it does not load, with the reason in `error` (the first such call also
    // says it in a warning).
    static const ModelServerModule *ofThisProgram(QString &error);

    // The module in the file at `path`; null, with the reason in `error`, when it does not load
    // or comes from another build of the app.
    static std::unique_ptr<ModelServerModule> load(const QString &path, QString &error);

    // A transport that resolves host names with `resolver` (empty: the system's) and takes the
    // addresses `isLoopback` accepts.
    std::unique_ptr<ModelServerTransport>
    newTransport(ModelServerTransport::Resolver resolver,
                 ModelServerTransport::IsLoopback *isLoopback) const {
        return std::unique_ptr<ModelServerTransport>(
            newTransport_(std::move(resolver), isLoopback));
    }

private:
    ModelServerModule() = default;

    NewTransportFunction *newTransport_ = nullptr;
};

} // namespace orvane::app
