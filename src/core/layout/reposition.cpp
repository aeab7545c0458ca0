#include "core/layout/reposition.h"

namespace core {

void Reposition::OnEnable() {
    if (engine::Layout* layout = table.TryGet()) layout->Reposition();
}

}  // namespace core
