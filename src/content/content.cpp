#include "content/content.h"

namespace velmarin {

void RegisterContent() {}

}  // namespace velmarin
