// One feature setting as the user gives it: "*QX_PAPER_ORIENTATION=Landscape".
#pragma once

#include <string>

namespace qxhost {

struct FeatureSetting {
    std::wstring keyword;
    std::wstring option;
};

}  // namespace qxhost
