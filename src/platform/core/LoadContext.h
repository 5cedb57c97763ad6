#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class GameObject;

/// State shared by the field loaders while one file is read: where we are (for messages), the ids of
/// the file's objects and the references waiting for them.
class LoadContext {
public:
    using Assign = std::function<bool(Object* target, std::string& error)>;

    std::string file;       ///< File being read, for messages.
    std::string object;     ///< Object being read, for messages.
    std::string component;  ///< Component type being read, for messages.
    std::string field;      ///< Field being read, for messages.

    /// Remembers a reference to the object or component with `id`, resolved once the whole file is built.
    void DeferReference(std::string id, Assign assign);
    /// Registers an id of this file.
    bool RegisterId(const std::string& id, Object* target, std::string& error);
    Object* FindId(const std::string& id) const;
    const std::unordered_map<std::string, Object*>& Ids() const { return _ids; }

    /// Resolves every deferred reference; on failure fills `error` with a full message.
    bool ResolveReferences(std::string& error);

    /// Remembers an object or component of this file (with where it is read, for messages) whose
    /// required references CheckRequired looks at once everything is resolved.
    void ExpectRequired(Object& target);
    /// False with a full message when a remembered object leaves a required reference unset.
    bool CheckRequired(std::string& error);

    /// "file: object 'X', component Y, field _z" for error messages.
    std::string Where() const;

private:
    struct Pending {
        std::string id;
        Assign assign;
        std::string where;
    };
    std::unordered_map<std::string, Object*> _ids;
    std::vector<Pending> _pending;
    struct Expected {
        Object* target;
        std::string where;
    };
    std::vector<Expected> _required;
};

}  // namespace engine
