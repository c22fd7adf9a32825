/* Symbolic identifiers of the resource set, shared with the host side. */
#ifndef QXLANG_RESOURCE_H
#define QXLANG_RESOURCE_H

#include "dialog_ids.h"

/* Strings */
#define IDS_LANGUAGE_NAME 1 /* read by GetLanguage */

/* Version block */
#define IDV_VERSION 1

#endif /* QXLANG_RESOURCE_H */
