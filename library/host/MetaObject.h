#pragma once

#include <vector>

namespace ovl {

/// A node of the tree that declares the module to the host. Made with `new` at installation, it is owned by its
/// parent. One that goes earlier, as when its construction fails, leaves the parent's list.
class MetaObject {
public:
    /// Becomes the last child of `parent`, unless that is null.
    explicit MetaObject(MetaObject* parent);
    virtual ~MetaObject();

    MetaObject(const MetaObject&) = delete;
    MetaObject& operator=(const MetaObject&) = delete;

    /// Declares this object, and its children, to the host.
    virtual void PerformAPIDefinitions() const = 0;

    MetaObject* Parent() const { return m_parent; }

    /// In order of construction; none is null.
    const std::vector<MetaObject*>& Children() const { return m_children; }

private:
    MetaObject* m_parent;
    std::vector<MetaObject*> m_children;
};

} // namespace ovl
