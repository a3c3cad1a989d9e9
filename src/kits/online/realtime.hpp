#pragma once

#include "engine/core/event.hpp"
#include "kits/online/task.hpp"

#include <map>

/// The realtime database and the push messages that come with it. Its leaves are the rows of the table `realtime`.
namespace online::realtime {

/// Fails with the name of the status when the service cannot run on this device.
Task<> CheckDependencies();

/// A place in the database's tree; the default one is the root.
class Node {
public:
    using Leaves = std::map<std::string, std::string>;

    Node Child(std::string name) const;

    /// Replaces this leaf by what `change` makes of it, as one step. An absent leaf reads as "".
    Task<> RunTransaction(std::function<std::string(const std::string&)> change) const;
    /// Replaces the leaves directly below.
    Task<> SetLeaves(Leaves leaves) const;
    Task<Leaves> GetLeaves() const;

private:
    std::string Path() const { return parentPath.empty() ? key : parentPath + '/' + key; }

    std::string parentPath;
    std::string key;
};

struct PushMessage {
    std::string from;
};

/// With the device's registration token, which is a secret: never log it.
inline Event<const std::string&> OnPushTokenReceived;
inline Event<const PushMessage&> OnPushMessageReceived;

}  // namespace online::realtime
