/*
 * Checks how comma-separated tables become lists of records. Each test writes a table, loads it,
 * and looks at the records or at the error raised. A record type lists its columns in Describe,
 * and its name selects the file under Datas. The tests settle the line ends, missing and unknown
 * columns, enumerations, row order, the place named in an error, and independence from the locale.
 */
#include <clocale>
#include <locale>

#include "game/data/DataManager.h"
#include "game/data/DataModel.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// One field of each kind that a cell can fill: whole number, text, fraction and enumeration. The
// initial values are what remains when a row or the header leaves a column out.
struct Probe : DataModel {
    static void Describe(Fields<Probe>& fields) {
        fields.Add("Id", &Probe::Id);
        fields.Add("Name", &Probe::Name);
        fields.Add("Weight", &Probe::Weight);
        fields.Add("Kind", &Probe::Kind);
    }
    int Id = 0;
    std::string Name;
    float Weight = 0;
    WeaponTypeEnum Kind = WeaponTypeEnum::Psitol;
};

// No table is ever written for this type, so loading it shows the error for a file that does not
// exist.
struct Absent : DataModel {
    static void Describe(Fields<Absent>& fields) { fields.Add("Id", &Absent::Id); }
    int Id = 0;
};

class Tables : public WorldTest {
protected:
    std::vector<Probe> Load(std::string_view text) {
        files.Write("Datas/Probe.csv", text);
        // Tables already loaded are dropped first, so that a second call within one test reads the
        // new text.
        Resources::ReleaseAll();
        std::vector<Probe> probes;
        DataManager::CreateData(probes);
        return probes;
    }
    /// The message of the error that loading raises, or "" when it loads.
    std::string Refusal(std::string_view text) {
        // Only content errors are turned into text; any other exception passes through and fails
        // the test.
        try {
            Load(text);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(Tables, LineEndsAndBlankLinesDoNotMakeRows) {
    // The last table has carriage returns inside words and at its end. They are dropped wherever
    // they stand, so the broken header still reads as Name.
    for (const std::string_view text : {"Id,Name\n1,Ann\n2,Bo", "Id,Name\r\n1,Ann\r\n2,Bo\r\n",
                                        "Id,Name\n\n1,Ann\n\r\n\n2,Bo\n\n", "Id,Na\rme\r\n1,An\rn\n2,Bo\r"}) {
        const std::vector<Probe> probes = Load(text);
        ASSERT_EQ(probes.size(), 2u) << text;
        EXPECT_EQ(probes[0].Name, "Ann") << text;
        EXPECT_EQ(probes[1].Name, "Bo") << text;
    }
}

TEST_F(Tables, CellsGoToTheirColumnsAndTheRestKeepDefaults) {
    // Colour has no field and is skipped without an error. The second row stops after two cells
    // and the third after its key, which is allowed; the fields not reached keep their initial
    // values.
    const std::vector<Probe> probes = Load("Id,Colour,Name,Weight,Kind\n7,red, Ann ,2.5,Sniper\n8,blue\n9\n");
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[0].Id, 7) << "the key is also a column";
    EXPECT_EQ(probes[0].Name, " Ann ") << "text is taken as it stands";
    EXPECT_EQ(probes[0].Weight, 2.5f);
    EXPECT_EQ(probes[0].Kind, WeaponTypeEnum::Sniper);
    EXPECT_EQ(probes[1].Id, 8);
    EXPECT_EQ(probes[1].Name, "");
    EXPECT_EQ(probes[1].Weight, 0.f);
    EXPECT_EQ(probes[1].Kind, WeaponTypeEnum::Psitol);
    EXPECT_EQ(probes[2].Id, 9);
}

TEST_F(Tables, AnEnumerationIsReadByExactNameOrByNumber) {
    const std::vector<Probe> probes = Load("Id,Kind\n1,Rifle\n2,2\n3,ShotGun\n");
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[0].Kind, WeaponTypeEnum::Rifle);
    EXPECT_EQ(probes[1].Kind, WeaponTypeEnum::Rifle);
    EXPECT_EQ(probes[2].Kind, WeaponTypeEnum::ShotGun);
    EXPECT_THAT(Refusal("Id,Kind\n1,Rifle\n2,rifle\n"), HasSubstr("Probe.csv:3"));
}

TEST_F(Tables, RowsKeepTheOrderOfTheFileAndASecondLoadAppends) {
    files.Write("Datas/Probe.csv", "Id,Name\n30,c\n10,a\n20,b\n");
    std::vector<Probe> probes;
    DataManager::CreateData(probes);
    // The same keys come in again without an error: a key must be unique within one file, not
    // within the list being filled.
    DataManager::CreateData(probes);
    std::vector<int> ids;
    for (const Probe& probe : probes) ids.push_back(probe.Id);
    EXPECT_THAT(ids, ElementsAre(30, 10, 20, 30, 10, 20));
}

TEST_F(Tables, AMalformedTableNamesItselfAndTheLine) {
    struct Case {
        std::string_view text;
        std::string_view where;
    };
    for (const auto& [text, where] : {
             Case{"Id,Name\n1,a\n\n1,b\n", "Probe.csv:4"},  // the same key twice
             Case{"Id,Name,Id\n1,a,2\n", "Probe.csv:1"},    // the same column twice
             Case{"Id,Name\n1,a\n2,b,c\n", "Probe.csv:3"},  // more cells than columns
             Case{"Id,Weight\n1,\n", "Probe.csv:2"},        // an empty number
             Case{"Id,Weight\n1,0.5kg\n", "Probe.csv:2"},   // a unit after the number
             Case{"Id,Name\n1.5,a\n", "Probe.csv:2"},       // a fraction in a whole-number column
             Case{"Id,Kind\n1,Shotgun\n", "Probe.csv:2"},   // a name in another case
             Case{"Id,Kind\n1,5\n", "Probe.csv:2"},         // a number that no value has
         }) {
        EXPECT_THAT(Refusal(text), HasSubstr(where)) << text;
    }
    std::vector<Absent> none;
    EXPECT_THAT([&] { DataManager::CreateData(none); }, ThrowsMessage<ContentError>(HasSubstr("Datas/Absent")));
}

/// Uses the machine's own locale with a decimal comma if there is one, and always a program locale with one.
TEST_F(Tables, APointIsTheDecimalMarkWhateverTheLocale) {
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so it is not deleted here. This changes what C++
    // streams use; the C library's number functions follow setlocale, which is why that is set
    // separately below.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "pt_BR.UTF-8"}) {
        // A locale that is not installed returns null and the next is tried. If none is present,
        // the comma remains in the C++ locale only.
        if (std::setlocale(LC_NUMERIC, name)) break;
    }
    const std::vector<Probe> probes = Load("Id,Weight\n1,0.5\n");
    // Both locales are restored before the first assertion, since a failing ASSERT leaves the
    // function at once and would carry the comma into later tests.
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].Weight, 0.5f);
}

}  // namespace
}  // namespace qm::test
