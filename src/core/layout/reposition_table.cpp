#include "core/layout/reposition_table.h"

#include "engine/object.h"
#include "engine/widgets/layout/layout.h"

namespace core {

void RepositionTable::OnEnable() {
    for (const double delay : DELAYS)
        Invoke([this] { Reposition(); }, delay);
}

void RepositionTable::Reposition() {
    if (engine::Layout* layout = object().Get<engine::Layout>()) layout->Reposition();
}

}  // namespace core
