/*
 * Loads the language table, then makes each template outside Scenes/ and checks that the text ids
 * of its labels are in the table. A second pass goes through the table itself, column by column,
 * and asks the fonts whether they can draw each cell.
 */
#include "engine/text/Fonts.h"
#include "game/data/DataManager.h"
#include "game/data/GeneralData.h"
#include "game/framework/mTextAdd.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using Content = WorldTest;

/// Every text id that a template of the game shows is in the language table, and every text of that table can be drawn
/// in its own language.
TEST_F(Content, EveryShownTextExistsAndEveryLanguageHasItsGlyphs) {
    Resources::SetRoots({QM_SOURCE_DIR "/content", QM_BAKED_DIR});
    std::vector<LanguageData> texts;
    DataManager::Instance().CreateData(texts);
    std::set<std::string> ids;
    for (const LanguageData& text : texts) ids.insert(text.Id);

    int labels = 0;
    for (const Resources::Listing& listing : Resources::ListAll()) {
        if (listing.format->type != typeid(Template) || listing.path.starts_with("Scenes/")) continue;
        Object& made = Instantiate(Resources::Require<Template>(listing.path), {.active = false});
        // The object was made inactive, so the search has to include inactive objects to find its
        // labels.
        for (const Ref<mTextAdd>& label : made.GetAllBelow<mTextAdd>(Search::IncludeInactive)) {
            ++labels;
            EXPECT_TRUE(ids.contains(label->m_key)) << listing.path << " shows the unknown text " << label->m_key;
        }
        made.Destroy();
    }
    // Without a single label the loop above would check nothing and still succeed.
    EXPECT_GT(labels, 0);

    const std::pair<std::string LanguageData::*, std::optional<CjkLanguage>> languages[] = {
        {&LanguageData::English, {}},
        {&LanguageData::Germany, {}},
        {&LanguageData::Korean, CjkLanguage::Korean},
        {&LanguageData::Chinese, CjkLanguage::Chinese},
        {&LanguageData::Japanese, CjkLanguage::Japanese},
        {&LanguageData::Arabic, {}},
        {&LanguageData::Portugal, {}},
        {&LanguageData::Russian, {}}};
    for (const auto& [column, cjk] : languages) {
        // The choice is shared by all of Fonts, so it must come before the column's cells are
        // asked about. Columns without one keep the last choice: Arabic is checked with Japanese
        // still set.
        if (cjk) Fonts::SetCjkLanguage(*cjk);
        for (const LanguageData& text : texts)
            EXPECT_TRUE(Fonts::CanShow(text.*column)) << text.Id << ": " << text.*column;
    }
}

}  // namespace
}  // namespace qm::test
