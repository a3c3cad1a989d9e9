/*
 * Stores a tree of texts as rows that pair the path of a parent with the key of a leaf. Node
 * builds the paths, and its changes run in a later frame as one transaction each, after the check
 * that the database is reachable. Reading makes the same check.
 */
#include "kits/online/realtime.hpp"

#include "kits/online/backend_internal.hpp"

namespace online::realtime {
namespace {

void Write(const std::string& node, const std::string& key, const std::string& value) {
    backend::Store().Run("INSERT OR REPLACE INTO realtime(node, key, value) VALUES(?, ?, ?)", {node, key, value});
}

/// A task for `changes`, which are stored all together or not at all.
Task<> Change(std::function<void()> changes) {
    return backend::Answer([changes = std::move(changes)] {
        backend::Connect(backend::Call::Database);
        backend::Store().Transaction(changes);
    });
}

}  // namespace

Task<> CheckDependencies() {
    return backend::Answer([] {
        if (backend::IsFailing(backend::Call::Database)) throw std::runtime_error("UnavailableOther");
        // Queued from within the answer, so the token comes a frame or more after this work has
        // run.
        backend::Later([] { OnPushTokenReceived.Raise("push-token-for-" + std::string(backend::kPlayerId)); });
    });
}

// From the root, Child("users") has the path "users", and Child("7") of that has "users/7".
Node Node::Child(std::string name) const {
    Node child;
    child.parentPath = Path();
    child.key = std::move(name);
    return child;
}

Task<> Node::RunTransaction(std::function<std::string(const std::string&)> change) const {
    // The node is copied, since the caller's may be a temporary that is gone when the work runs.
    return Change([*this, change = std::move(change)] {
        const auto rows =
            backend::Store().Run("SELECT value FROM realtime WHERE node = ? AND key = ?", {parentPath, key});
        Write(parentPath, key, change(rows.empty() ? std::string() : rows.front().front()));
    });
}

Task<> Node::SetLeaves(Leaves leaves) const {
    return Change([path = Path(), leaves = std::move(leaves)] {
        // Names missing from `leaves` vanish, and an empty map clears the node. Rows further down
        // have a longer path and stay.
        backend::Store().Run("DELETE FROM realtime WHERE node = ?", {path});
        for (const auto& [name, value] : leaves) Write(path, name, value);
    });
}

Task<Node::Leaves> Node::GetLeaves() const {
    return backend::Answer<Leaves>([path = Path()] {
        backend::Connect(backend::Call::Database);
        Leaves leaves;
        for (const auto& row : backend::Store().Run("SELECT key, value FROM realtime WHERE node = ?", {path})) {
            leaves[row[0]] = row[1];
        }
        return leaves;
    });
}

}  // namespace online::realtime
