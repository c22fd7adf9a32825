/* Dialog template identifiers. The dialog tables return them and the resource
 * scripts define templates under them; both include this file. */
#ifndef QXLANG_DIALOG_IDS_H
#define QXLANG_DIALOG_IDS_H

/* Property pages */
#define IDD_PAGE_PRINTING               101
#define IDD_PAGE_FONTS_PCL              104
#define IDD_PAGE_FONTS_PS               380
#define IDD_PAGE_POSTSCRIPT             387
#define IDD_PAGE_CONSUMABLES            720
#define IDD_PAGE_INSTALLABLE_OPTIONS    5009
#define IDD_PAGE_ABOUT                  5010
#define IDD_PAGE_POSTSCRIPT_ALT         5018

/* Named dialogs */
#define IDD_MESSAGEBOX                  102
#define IDD_EDIT_WATERMARK              133
#define IDD_WATERMARK_CHOOSECOLOR       134
#define IDD_CONSTRAINT                  261
#define IDD_PS_SEND_FONTS_AS            382
#define IDD_PS_FONT_SUBSTITUTION        383
#define IDD_PCL_FONT_SUBSTITUTION       384
#define IDD_PS_CUSTOM_PAGE_SIZE         385
#define IDD_PS_MARGINS                  386
#define IDD_PROFILE_SETTINGS            388
#define IDD_CREATE_PROFILE              389
#define IDD_COLOR_CUSTOM_SETUP          430
#define IDD_COLOR_SETTINGS              431
#define IDD_COLOR_RENDERING             432
#define IDD_MULTIPLE_MEDIA_TYPES        586
#define IDD_MIXED_MEDIA                 587
#define IDD_RUNDLE_DATE                 590
#define IDD_PREVIEW                     680
#define IDD_COMM_INFO                   1708
#define IDD_PS_ADVANCED_POSTSCRIPT      5004
#define IDD_INSTALLABLE_OPTIONS_TEMPLATE 5008
#define IDD_PS_OTHER_CUSTOM_PAGE_SIZE   5016
#define IDD_PCL_CUSTOM_PAGE_SIZE        5017
#define IDD_CHAPTER_SEPARATION          5019

/* Panels for printer-description keywords */
#define IDD_KW_COLOR                    111
#define IDD_KW_COPIES                   352
#define IDD_KW_SHORTCUT                 354
#define IDD_KW_MEDIA                    475
#define IDD_KW_SCHEDULE                 598
#define IDD_KW_IMAGE_SHIFT              679
#define IDD_KW_MAILBOX                  1864
#define IDD_KW_SCALE                    5005
#define IDD_KW_WATERMARK                5007
#define IDD_KW_ORIENTATION              5011
#define IDD_KW_LAYOUT                   5012
#define IDD_KW_BOOKLET_PREVIEW          5013
#define IDD_KW_PRINT_TIME               5014
#define IDD_KW_DESTINATION              5015
#define IDD_KW_VV_PREFERENCE            5021
#define IDD_KW_MASTER                   5022
#define IDD_KW_BOOK_SIZES               5511

/* Returned by the lookups, but this edition carries no template for them:
 * the host falls back to its own page for these keywords. */
#define IDD_KW_MIXED_MEDIA_TYPE         5020
#define IDD_KW_ONE_STEP_ENHANCE         5033
#define IDD_KW_AUTHENTICATE             5034
#define IDD_KW_POSTER                   5049

/* Templates that no dialog table names: the host opens them by these
 * identifiers, from the pages and dialogs beside them (see docs/dialogs.md).
 * The colour chooser's template is named, not numbered: the host hands
 * ChooseColor this name (lpTemplateName). */
#define IDD_RGB_OTHER_SOURCE            112
#define IDD_SAVE_SHORTCUT               173
#define IDD_INSERT_SHEETS               588
#define IDD_TAB_SHEETS                  591
#define IDD_SECURE_PRINT                595
#define IDD_KW_FINISHING                625
#define IDD_KW_OUTPUT                   627
#define IDD_KW_QUALITY                  628
#define IDD_EDGE_ERASE                  678
#define IDD_JOB_NOTIFICATION            1258
#define IDD_PRINTER_INFO                5003
#define IDD_PB_COVER                    5501
#define IDD_MODIFIED_CHOOSE_COLOR_NAME  "MODIFIEDCHOOSECOLOR"

#endif /* QXLANG_DIALOG_IDS_H */
