/*
 * Turns a failed parse into a HostError, so that no caller receives a template that was only
 * partly read.
 */
#include "template_reader.h"

#include "host_error.h"

namespace qxhost {

DialogTemplate parse_dialog_template(std::span<const std::uint8_t> bytes) {
    DialogTemplate dialog;
    if (!qx::dlg::parse_dialog_template(bytes.data(), bytes.size(), dialog)) {
        throw HostError("a dialog template ends early");
    }
    return dialog;
}

}  // namespace qxhost
