/*
 * Holds a fixed pool of names and fills three parallel lists with ten rivals, each a name, an
 * avatar number and a country number. BotNamePool turns the character table into strings once and
 * hands out the same vector from then on; DrawRivals takes its pool as an argument, so it can work
 * on that one or another. Entry k of each list belongs to the same rival, so code that changes one
 * list must keep the others in step.
 */
#include "game/data/BotNames.h"

#include <array>

namespace qm {
namespace {

// clang-format off
constexpr std::array<const char*, 847> kNames{
    "Akan", "Alder", "Aldik", "Alen", "Amodri", "Amus", "Anel", "Anford", "Arer", "Artanoa", "Arton", "Artow", "Arwyn",
    "Asotason", "Axitiric", "Bakett", "Baren", "Bateard", "Baykan", "Been", "Beirin", "Bela", "Beldus", "Biberic",
    "Biin", "Bisse", "Bistie", "Bisuley", "Bitraik", "Blaard", "Blaley", "Blayrton", "Bleel", "Bleidua", "Bleik",
    "Bleno", "Bleow", "Blexel", "Blexford", "Bloard", "Blobeson", "Blomer", "Blovoton", "Blundon", "Blunoan",
    "Blurtel", "Blussaow", "Boett", "Bond", "Bortow", "Boton", "Boxa", "Braer", "Brakeow", "Braldel", "Branik",
    "Brasen", "Brasik", "Braton", "Brax", "Brenna’s", "Brenous", "Breron", "Brerri", "Bria", "Briman", "Brimus",
    "Brino", "Briruric", "Broma", "Bronoford", "Bronton", "Broxan", "Bullawyn", "Buren", "Buzuus", "Caik", "Carreford",
    "Cason", "Ceiloluik", "Ceis", "Cekie", "Celey", "Cemson", "Cerie", "Ceton", "Cevaik", "Chabroett", "Chaer",
    "Chamford", "Chandie", "Chaneard", "Chaybrous", "Chayley", "Chedraley", "Cheil", "Cherreric", "Cherton", "Cheson",
    "Chetaus", "Chezeen", "Chigoton", "Chiguett", "Chikow", "Chind", "Chinnoan", "Chon", "Chossuett", "Chukaan",
    "Chusin", "Cimeik", "Ciow", "Cirtow", "Claan", "Clagre", "Clathus", "Claus", "Clavaen", "Claydruer", "Claylley",
    "Claziett", "Clebi", "Clegruik", "Cleitha", "Cleon", "Clexik", "Cligaen", "Clilett", "Cliloric", "Clilwyn",
    "Clirtard", "Clivoson", "Clobrean", "Clodru", "Cloett", "Clonnuard", "Clox", "Cluziard", "Cothow", "Craan",
    "Crabeer", "Craen", "Crais", "Craldard", "Crandus", "Crano", "Crao", "Crarley", "Craton", "Crava", "Craylwyn",
    "Crayrtett", "Crazeel", "Creford", "Creik", "Crek", "Crenford", "Crerien", "Crertow", "Creruson", "Creser",
    "Criin", "Crika", "Cristan", "Crodraley", "Crois", "Croo", "Crosukiik", "Crotrao", "Crubu", "Curoro", "Dagreric",
    "Dak0.0", "Daka", "Dametreik", "Dandey", "Danus", "Daon", "Dawyn", "Daytru", "Deard", "Debru", "Degaan", "Dein",
    "Deistel", "Deitu", "Dikley", "Diric", "Diwyn", "Doon", "Dosik", "Dranaen", "Drandus", "Drassaon", "Drassaric",
    "Dratreo", "Dredraik", "Dreel", "Dregruwyn", "Dreiston", "Dreldan", "Drellean", "Dreric", "Drien", "Drisow",
    "Driwyn", "Drodison", "Drothus", "Droxie", "Druford", "Druldel", "Duer", "Duldis", "Dullein", "Ekie", "Ekin",
    "Ekric", "Ekton", "Elard", "Eldo", "Elduziett", "Elson", "Eman", "Emford", "Endard", "Endus", "Enwyn", "Erett",
    "Eriduis", "Ertetrael", "Esel", "Esey", "Esford", "Esodous", "Estesuel", "Exel", "Fadi", "Fanneett", "Faow",
    "Farton", "Fayndan", "Fayric", "Feituan", "Fekford", "\"Fenn\"", "Fibius", "Fiin", "Fimton", "Fistett", "Flakik",
    "Flandard", "Flayson", "Fledraan", "Flego", "Fleinnia", "Fleitroan", "Fleizuis", "Flelon", "Flendis", "Flikabaen",
    "Flir", "Fliruton", "Fliton", "Flizael", "Floow", "Fokford", "Folow", "Fomin", "Fous", "Fove", "Fraer", "Fralaik",
    "Franaton", "Franeel", "Frariwyn", "Frarto", "Frathon", "Frayrford", "Frea", "Freillain", "Freirt", "Freisa",
    "Fremaon", "Fresa", "Freze", "Frier", "Friik", "Frilen", "Froard", "Frok", "Frolewyn", "Frortel", "Froxeguik",
    "Fruguwyn", "Fruleric", "Furow", "Garaow", "Geigruis", "Geimie", "Geis", "Geison", "Geistey", "Genie", "Geson",
    "Gexezier", "Girre", "Glaett", "Glamley", "Glamton", "Glason", "Glast", "Glaus", "Gleel", "Gleikis", "Glelluwyn",
    "Gleroik", "Glerten", "Gliren", "Glois", "Glokael", "Glomton", "Gloon", "Goett", "Gokoford", "Goloik", "Gonneus",
    "Grakien", "Grakson", "Graldavaa", "Gralton", "Grandan", "Grathie", "Graykaer", "Graymeley", "Graynnuo",
    "Gredruen", "Greirus", "Gremley", "Grexard", "Griseel", "Griserroo", "Grokric", "Grokuis", "Gruer", "Hagiric",
    "Haleett", "Haris", "Hason", "Haymton", "Hayxley", "Hazuett", "Hedruo", "Heithie", "Hera", "Heroel", "Hertow",
    "Hesford", "Hestard", "Hestus", "Hiard", "Hike", "Hilus", "Himis", "Hiruan", "Holey", "Holluric", "Hotruan",
    "Hurter", "Huthett", "Ikossiton", "Ildo", "Ilin", "Ilon", "Imson", "Imwyn", "Indidroo", "Indin", "Inel", "Inric",
    "Irtard", "Isen", "Isik", "Isobruo", "Isow", "Isson", "Istanneis", "Istow", "Itho", "Ithow", "Ixel", "Jakais",
    "Janer", "Jaow", "Jathett", "Jaton", "Javia", "Jeidian", "Jeild", "Jeimo", "Jeiriett", "Jeissiwyn", "Jeman",
    "Jenley", "Jerreson", "Jesie", "Jethow", "Jexa", "Jile", "Jiler", "Jilley", "Jion", "Jirson", "Jobe", "Jolard",
    "Jonne", "Jorford", "Joson", "Kandan", "Kandow", "Kanis", "Kayzi", "Keett", "Keiford", "Kell’ar", "Kerten", "Kesa",
    "Kodria", "Koton", "Koxton", "Kraneard", "Krarett", "Kraydreon", "Kraymiku", "Kraynik", "Krean", "Kreiley",
    "Kreindel", "Kreindis", "Krela", "Kreleson", "Kresik", "Krethen", "Krinan", "Kriow", "Krisus", "Krizous", "Krolda",
    "Kruo", "Kruus", "Kulluard", "Lael", "Lama", "Layl", "Layndey", "Ledria", "Leldow", "Leldube", "Leley", "Lenel",
    "Lerto", "Lerton", "Leth", "Levuo", "Lidrao", "Liley", "Listard", "Liton", "Loik", "Londis", "Loson", "Lullu",
    "Luus", "Main", "Martolian", "Mason", "Maystey", "Mebuik", "Meiney", "Meiron", "Meldel", "Mendus", "Meso",
    "Mibuton", "Minett", "Mirford", "Mixin", "Moreon", "Mox^_^", "Musoen", "Naen", "Naker", "Nakik", "Narwyn",
    "Nasard", "Naysteve", "Neiloin", "Neratruel", "Nesiard", "Nesseis", "Nigrowyn", "Nistan", "Niston", "Nith", "Node",
    "Nolwyn", "Norett", "Okton", "Oler", "Omis", "Ondard", "Ondie", "Ondon", "Onel", "Onley", "Orik", "Orission",
    "Osard", "Osaria", "Osen", "Othie", "Othon", "Othorroo", "Pagier", "Pason", "Past", "Patruton", "Paviley",
    "Payveow", "Peinton", "Peistie", "Penossean", "Pessael", "Piik", "Pim..", "Pimik", "Piton", "Podiley", "Pogreett",
    "Poon", "Postie", "Prakik", "Prarett", "Prarria", "Prason", "Pratreus", "Pravu", "Praxson", "Praysford", "Preiris",
    "Preist", "Prert", "Prertis", "Pribi", "Priin", "Prinoett", "Prion", "Prois", "Prokis", "Pruard", "Pruk", "Ralin",
    "Ralluik", "Raser", "Rathen", "Raus", "Raymow", "Reard", "Reik", "Reikoel", "Reiley", "Reisu", "Reldow", "Reno",
    "Reric", "Rirara", "Rirtis", "Ristus", "Roldan", "Rosse", "@Rusk", "Sabre<3", "Saett", "Sameson", "Samon", "Samow",
    "Sano", "Sarason", "Sason", "Sast", "Saxis", "Segruley", "Seigoen", "Seizoer", "Senard", "Seren", "Serer",
    "Serley", "Sethon", "Seus", "Shadowyn", "Shagoa", "Shain", "Shaka", "Shakford", "Shakon", "Shandin", "Shanen",
    "Sharic", "Shathie", "Shaus", "Shaxie", "Shayn", "Shaywyn", "Sheivein", "Shiik", "Shikik", "Shiriton", "Shissoow",
    "Shistegru", "Shond", "Shotuen", "Shuis", "Shuow", "Siduett", "Siduson", "Siley", "Sind", "Sisiett", "Sitrein",
    "Skaard", "Skael", "Skakison", "Skao", "Skaow", "Skathard", "Skaton", "Skaymik", "Skayxley", "Skei", "Skibreer",
    "Skirtus", "Skissu", "Skista", "Skogoett", "Skokik", "Skonon", "Skoo", "Skoroo", "Skukton", "Slaa", "Sladiow",
    "Slagruley", "Slaley", "Slarett", "Slathard", "Slay", "Slean", "Slei", "Sleikley", "Slein", "Slemis", "Slenaett",
    "Slenaton", "Slender", "Slertel", "Sleson", "Sletho", "Slikain", "Sliloen", "Slindus", "Slisow", "Slithett",
    "Slon", "Slost", "Sloxo", "Sluka", "Sobuford", "Soett", "Soin", "Somen", "Staett", "Stakon", "Staldik", "Staynda",
    "Stayndik", "Stazison", "Stenneson", "Sterter", "Stex", "Stiko", "Stild", "Stillea", "Stinie", "Stokon",
    "Storessu", "Storta", "Stotraen", "Stuen", "Sutiley", "Taan", "Tain", "Tamon", "Tasuwyn", "Taybiard", "Teen",
    "Teikuel", "Teisoin", "Tekey", "Telian", "Tena", "Tennael", "Teon", "Terson", "Thagiik", "Thamuik", "Tharter",
    "Thavaik", "Thaygian", "Thegroa", "Thelik", "Thenett", "Thestey", "Thiik", "Thikie", "Thilik", "Thir", "Thiriton",
    "Thirten", "Thobeen", "Thoon", "Thoren", "Thother", "Thund", "Thustis", "Toik", "Toley", "Tolus", "Tonnowyn",
    "Toon", "Tradro", "Trandow", "Tranow", "Trao", "Trassoric", "Trath", "Traynson", "Treard", "Treissien", "Treley",
    "Trertie", "Tres", "Tressi", "Trexard", "Trien", "Trikwyn", "Trinow", "Triruford", "Tristen", "Tristey", "Triswyn",
    "Troett", "Trortis", "Trossiett", "Tundon", "T’Lora", "Ukis", "Uldin", "Uldozian", "Ulett", "Ulis", "Umanniwyn",
    "Undey", "Undie", "Undus", "Unelliwyn", "Unett", "Unik", "Uribreon", "Urter", "Usard", "Usett", "Usik", "Usotiett",
    "Ustett", "Usus", "Uthie", "Uthisoric", "Utho", "Uxan", "Uxard", "Uxazaton", "Vadoley", "Vanda", "Vartard",
    "Vassi", "Vastel", "Vaxey", "Vaybu", "Veduel", "Vegeik", "Veiren", "Vemeik", "Vethett", "Vibre", "Vildon", "Vion",
    "Vison", "Vix-7", "Vonao", "Vosoow", "Voveson", "Wakett", "Waley", "Wand", "Wanie", "Warton", "Wasan", "Waxel",
    "Weidiow", "Weisett", "Welett", "Weris", "Wiett", "Wirson", "Wistin", "Woford", "Wutra", "Zaard", "Zabrier",
    "Zanus", "Zarer", "Zasto", "Zathon", "Zayguen", "Zayveford", "Zegro", "Zeilleow", "Zein", "Zeisoo", "Zeow", "Zien",
    "Ziis", "Zindo", "Zithen", "Zoku", "Zomoin", "Zora",
};
// clang-format on

}  // namespace

// Returns one shared vector that lives until the program ends, so callers may keep the reference
// but not change the names. The strings keep the order of the table, which runs roughly by
// alphabet. DrawRivals cuts its pool by position, so reordering the table changes which names can
// meet in one draw.
const std::vector<std::string>& BotNamePool() {
    // Built on the first call; C++ makes other threads wait meanwhile. The declared size 847 of
    // `kNames` has to match the number of names: one too many does not compile, while one too few
    // leaves a null pointer at the end, and building a std::string from null is undefined
    // behaviour.
    static const std::vector<std::string> names(kNames.begin(), kNames.end());
    return names;
}

}  // namespace qm

namespace qm {

// Draws only when there are no names yet, so a second call changes nothing and uses up no random
// numbers. One name comes from each of ten equal slices of the pool, which keeps the picks apart
// without a search for repeats. `rivals` is taken by value, so the pushes reach the caller only
// through members that refer to the caller's own lists.
void DrawRivals(const std::vector<std::string>& pool, RivalLists rivals, RandomSource& random) {
    // Sets both the number of slices and the length of the lists. More rivals mean narrower
    // slices: 847 names give a step of 84 for 10 rivals, but 42 for 20.
    constexpr int kRivals = 10;
    // This and the next are the highest numbers to draw, not indexes; counting starts at 1.
    constexpr int kAvatars = 24;
    constexpr int kCountries = 42;
    // The names alone decide whether a set exists; the lengths of the other two lists are not
    // checked.
    if (!rivals.names.empty()) return;
    // A save with avatars or countries but no names is torn: start the three lists together again.
    rivals.avatars.clear();
    // The names are already empty here. Three leftover avatars would put the new avatar of rival 0
    // at index 3, out of step with its name.
    rivals.countries.clear();
    // The cast comes first to keep the subtraction signed: for an empty pool, size() - 1 would
    // wrap to a huge number, whereas -1 / 10 gives 0 and `at` below throws. For 847 names the step
    // is 846 / 10 = 84. A step above 0 needs at least 11 names.
    const int step = (static_cast<int>(pool.size()) - 1) / kRivals;
    for (int k = 0; k < kRivals; ++k) {
        // With a step of 84, rival 0 draws between 0 and 84, rival 1 between 84 and 168 and rival
        // 9 between 756 and 840. Neighbours share a bound, so the slices stay apart as long as
        // Range leaves out its upper one. The last bound, 10 * step, is at most size - 1, and
        // names beyond it are not drawn.
        rivals.names.push_back(pool.at(random.Range(k * step, (k + 1) * step)));
        // The + 1 makes up for an upper bound that Range leaves out, so that 24 can come up too.
        // Nothing stops two rivals from sharing an avatar.
        rivals.avatars.push_back(random.Range(1, kAvatars + 1));
        // Each rival draws name, avatar, country in turn; from the same random state, another
        // order would give other rivals.
        rivals.countries.push_back(random.Range(1, kCountries + 1));
    }
}

}  // namespace qm
