#include "key_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyRule, ComparesCodeUnitsExactly) {
    struct Case {
        const char16_t* stored;
        const char16_t* given;
        bool equal;
    };
    const Case cases[] = {
        {u"*QX_COPIES", u"*QX_COPIES", true},
        {u"*QX_COPIES", u"*qx_copies", false},   // case matters
        {u"*QX_COPIES", u"*QX_COPIE", false},    // cut short
        {u"*QX_COPIES", u"*QX_COPIES ", false},  // trailing space
        {u"*QX_COPIES", u"*QX_COPIESS", false},  // longer
        {u"", u"", true},
        {u"", u"*QX_COPIES", false},
        {u"*QX_COPIES", u"", false},
        {u"", nullptr, false},  // null matches nothing, not even the empty string
        {u"*QX_COPIES", nullptr, false},
        {u"*QX\u00ADCOPIES", u"*QXCOPIES", false},  // no locale-ignorable characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << testing::PrintToString(c.stored) << ", given "
                                        << testing::PrintToString(c.given));
        EXPECT_EQ(qx::keys_equal(c.stored, c.given), c.equal);
    }
}

TEST(KeyRule, CopyWritesTerminatorAndSkipsNullDestination) {
    char16_t buffer[8];
    for (char16_t& unit : buffer) unit = u'#';
    EXPECT_EQ(qx::copy_string(buffer, u"ab"), buffer);
    EXPECT_EQ(buffer[0], u'a');
    EXPECT_EQ(buffer[2], u'\0');
    EXPECT_EQ(buffer[3], u'#');  // nothing beyond the terminator
    EXPECT_EQ(qx::copy_string(nullptr, u"ab"), nullptr);
}

}  // namespace
