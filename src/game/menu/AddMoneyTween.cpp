#include "game/menu/AddMoneyTween.h"

namespace qm {

QM_COMPONENT(AddMoneyTween);

}  // namespace qm
