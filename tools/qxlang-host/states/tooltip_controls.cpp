#include "tooltip_controls.h"

#include "resource.h"

namespace qxhost {
namespace {

constexpr TooltipControl kTooltips[] = {
    // The printing page, copies, shortcuts.
    {8992, IDD_PAGE_PRINTING, IDC_FEATURE_TREE},
    {8993, IDD_KW_COPIES, IDC_COPIES},
    {8994, IDD_KW_COPIES, IDC_COPIES_COLLATE},
    {8995, IDD_KW_SHORTCUT, IDC_SHORTCUT},
    {8996, IDD_KW_SHORTCUT, IDC_SHORTCUT_SAVE},
    {8997, IDD_PAGE_PRINTING, IDC_RESTORE_DEFAULTS},
    // Orientation, layout, scaling and watermarks: the orientation's first
    // choice stands for its group.
    {9008, IDD_KW_ORIENTATION, IDC_ORIENT_PORTRAIT},
    {9009, IDD_KW_ORIENTATION, IDC_ORIENT_ROTATE_180},
    {9010, IDD_KW_ORIENTATION, IDC_ORIENT_MIRROR},
    {9011, IDD_KW_ORIENTATION, IDC_ORIENT_NEGATIVE},
    {9012, IDD_KW_LAYOUT, IDC_LAYOUT_PAGES_PER_SHEET},
    {9013, IDD_KW_LAYOUT, IDC_LAYOUT_BORDER},
    {9014, IDD_KW_SCALE, IDC_SCALE},
    {9015, IDD_KW_WATERMARK, IDC_WATERMARK},
    // Colour: the panel, and the colour settings dialog it opens.
    {9040, IDD_KW_COLOR, IDC_COLOR_MODE},
    {9041, IDD_KW_COLOR, IDC_COLOR_PURE_BLACK},
    {9042, IDD_KW_COLOR, IDC_COLOR_BLACK_OVERPRINT},
    {9043, IDD_COLOR_SETTINGS, IDC_COLOR_SIMULATION},
    {9044, IDD_KW_COLOR, IDC_COLOR_OUT_PROFILE},
    {9045, IDD_COLOR_SETTINGS, IDC_COLOR_SPOT_BY_NAME},
    // Paper and media.
    {9088, IDD_KW_MEDIA, IDC_MEDIA_PAGE_SIZE},
    {9089, IDD_KW_MEDIA, IDC_MEDIA_SOURCE},
    {9090, IDD_KW_MEDIA, IDC_MEDIA_TYPE},
    {9091, IDD_KW_MEDIA, IDC_MEDIA_FIRST_PAGE},
    {9092, IDD_KW_MEDIA, IDC_MEDIA_BACK_PAGE},
    // Finishing and output.
    {9104, IDD_KW_FINISHING, IDC_FINISH_STAPLE},
    {9105, IDD_KW_FINISHING, IDC_FINISH_PUNCH},
    {9106, IDD_KW_OUTPUT, IDC_OUTPUT_OFFSET},
    {9107, IDD_KW_MAILBOX, IDC_MAILBOX},
    {9108, IDD_KW_IMAGE_SHIFT, IDC_SHIFT_ALIGN},
};

}  // namespace

std::span<const TooltipControl> tooltip_controls() { return kTooltips; }

}  // namespace qxhost
