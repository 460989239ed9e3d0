#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

namespace sdk {

/// A named store of inactive copies of one template: taking one shows it, returning it hides it again, and
/// the pool makes more copies when it runs dry.
class Pool {
public:
    Pool(std::string poolName, engine::Prefab prefab, int initialSize);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& name() const { return name_; }
    /// False when the pool was made without a template: it then yields nothing.
    bool HasTemplate() const { return prefab_.valid(); }
    /// A free copy, shown; a new one when none is free; null without a template.
    engine::GameObject* GetEntity();
    /// Hides the copy and keeps it for the next GetEntity; a copy of another pool or a destroyed one is
    /// ignored.
    void ReturnEntity(engine::GameObject* entity);
    /// Hides every copy that is out and takes it back.
    void ReturnAll();
    /// Destroys every copy, out or free.
    void DestroyAll();
    /// Copies made so far that still live.
    int Count() const;
    /// Copies out (taken and not returned).
    int ActiveCount() const;

private:
    engine::GameObject* Make();

    std::string name_;
    engine::Prefab prefab_;
    std::vector<engine::Ref<engine::GameObject>> entities_;
    std::vector<engine::Ref<engine::GameObject>> free_;
};

}  // namespace sdk
