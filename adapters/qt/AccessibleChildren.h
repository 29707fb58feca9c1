// The interfaces a parent hands out for children that are no widgets of their own: the parts
// of the game's picture, the cells of a painted table.
#pragma once

#include <QAccessible>
#include <vector>

namespace velmo {

// Made when first asked for and kept until the parent goes. Qt owns them by their registered id,
// and at the program's end may delete them in any order: the ids are what is kept.
class CAccessibleChildren {
  public:
    ~CAccessibleChildren() {
        for (QAccessible::Id id : made_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }
    template <typename Make>
    QAccessibleInterface* At(int index, int count, Make make) const {
        if (index < 0 || index >= count) return nullptr;
        if (made_.size() < size_t(count)) made_.resize(count, 0);
        if (QAccessibleInterface* made =
                made_[index] ? QAccessible::accessibleInterface(made_[index]) : nullptr)
            return made;
        QAccessibleInterface* made = make();
        made_[index] = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int IndexOf(const QAccessibleInterface* child) const {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (size_t i = 0; i < made_.size(); ++i)
            if (id && made_[i] == id) return int(i);
        return -1;
    }

  private:
    mutable std::vector<QAccessible::Id> made_;
};

}  // namespace velmo
