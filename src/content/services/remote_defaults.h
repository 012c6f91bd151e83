#pragma once

#include <memory>

class DataNode;
struct RemoteDefaults;

/// When each offer appears unless the publisher says otherwise. Throws `ContentError`.
std::shared_ptr<const RemoteDefaults> LoadRemoteDefaults();
RemoteDefaults ReadRemoteDefaults(const DataNode& table);
