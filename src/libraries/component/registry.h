#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>

// The per-user component registry: one JSON file, in sections named as the registry of the
// platform the libraries were first written for.
//   Classes    registered name ("Brenmark.Customers") -> { CLSID }
//   CLSID      class identifier -> { ProgID, InprocServer (the library's path), Interface, IID, TypeLib }
//   Interface  interface identifier -> { Name, TypeLib }
//   TypeLib    type description identifier -> { Name, Version, Path, Description }
namespace component::registry {

// $XDG_CONFIG_HOME/components/registry.json (~/.config/... when it is not set).
QString file();
// The whole registry; a missing file reads as an empty one.
QJsonObject read();
// Changes the registry under its lock and writes it whole in one step; false when it could
// not be written (the file is then as it was).
bool update(const std::function<void(QJsonObject &registry)> &edit);

} // namespace component::registry
