/*
 * Keeps the tree's ownership links in step with each node's life: construction lists it with its
 * parent, destruction deletes its children and unlinks it.
 */
#include "host/MetaObject.h"

#include <utility>

namespace ovl {

MetaObject::MetaObject(MetaObject* parent) : m_parent(parent)
{
    if (m_parent != nullptr)
        m_parent->m_children.push_back(this);
}

MetaObject::~MetaObject()
{
    // Each child's destructor erases itself from this list, so the list is emptied first and the
    // loop walks a detached copy.
    for (MetaObject* child : std::exchange(m_children, {}))
        delete child;
    if (m_parent != nullptr)
        std::erase(m_parent->m_children, this);
}

} // namespace ovl
