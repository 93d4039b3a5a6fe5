// The headless fields store and show values as the field widget does.
#include "calc/headless_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace vetrana {
namespace {

class FrequencyFieldTest : public ::testing::Test {
  protected:
    void SetUp() override { fields.BindVar(Field::Fr, fr, 1e-5, 1e6); }
    void TypeAndCommit(const std::string& text) {
        fields.SetText(Field::Fr, text);
        fields.CommitText(Field::Fr);
    }
    HeadlessFields fields;
    double fr = 3.0;
};

TEST_F(FrequencyFieldTest, TypedTextIsClampedAndShown) {
    TypeAndCommit("0");
    EXPECT_EQ(fr, 1e-5);
    EXPECT_EQ(fields.Text(Field::Fr), "0.0000");
    TypeAndCommit("2000000");
    EXPECT_EQ(fr, 1e6);
    EXPECT_EQ(fields.Text(Field::Fr), "1000000.0000");
    for (const char* unreadable : {"", "abc"}) {
        TypeAndCommit(unreadable);
        EXPECT_EQ(fr, 1e6);
        EXPECT_EQ(fields.Text(Field::Fr), "1000000.0000");
    }
}

TEST_F(FrequencyFieldTest, APresetIsReadLikeTypedTextAndAppendedOnce) {
    TypeAndCommit("3,65");
    EXPECT_EQ(fr, 3.65);
    EXPECT_EQ(fields.Text(Field::Fr), "3.6500");
    TypeAndCommit("3.65");
    const std::vector<std::string>& items = fields.Items(Field::Fr);
    EXPECT_EQ(std::count(items.begin(), items.end(), "3.6500"), 1);
    EXPECT_EQ(std::count(items.begin(), items.end(), "3,65"), 1);  // the preset stays
}

TEST_F(FrequencyFieldTest, TypedPrecisionStaysUntilTheNextRefresh) {
    TypeAndCommit("3.123456");
    EXPECT_EQ(fr, 3.123456);
    EXPECT_EQ(fields.Text(Field::Fr), "3.1235");
    fields.FixVar(Field::Fr);
    EXPECT_EQ(fr, 3.1235);
}

TEST(HeadlessFields, RefreshReadsTheShownValueBackAndClampsIt) {
    HeadlessFields fields;
    double lc = 5;
    fields.BindVar(Field::LC, lc, 1e-6, 1e14);
    lc = 0.0004;
    fields.FixVar(Field::LC);
    EXPECT_EQ(fields.Text(Field::LC), "0.000");
    EXPECT_EQ(lc, 1e-6);
}

TEST(HeadlessFields, CrossedLimitsLeaveTheLowerOne) {
    HeadlessFields fields;
    double v = 5;
    fields.BindVar(Field::DL, v, 10, 2);
    EXPECT_EQ(v, 10);
    fields.SetText(Field::DL, "1");
    fields.CommitText(Field::DL);
    EXPECT_EQ(v, 10);
}

}  // namespace
}  // namespace vetrana
