// The printer calibration page's fields: each field's text read as a value, saved into the
// user database and loaded back as the printing uses it. A saved value is finite and is the
// value read, rounded to the decimals the calibration keeps.
#include "fuzz_support.h"

#include "db/seed_databases.h"
#include "db/user_store.h"
#include "printing/printer_calibration.h"

#include <QStringList>
#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDebugLog();
    DbSQLite& db = userDB::uDB();
    db.SetDatabaseFile(Fuzz::ScratchFile(QLatin1String(SeedDatabases::kUserFile)));
    Fuzz::Require(db.CreateDatabaseFile() && SeedDatabases::CreateUserDatabase(db), "the user database is created");
    // Nothing here has to survive a power cut: skip the disk syncs.
    Fuzz::Require(db.SQLExecute(QStringLiteral("pragma synchronous = off; pragma journal_mode = memory;")),
                  "the user database takes its settings");
    return 0;
}

// The input holds the fields' texts one a line, in the page's order; fields it does not
// reach keep their reset text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList texts = Fuzz::Text(data, size).split(u'\n');
    const auto campi = mStampa::CampiCalibrazione();
    IM01_IMP_STAMPANTE rec;
    rec.IM01_ID = 1;
    std::vector<double> letti;
    for (size_t i = 0; i < campi.size(); ++i) {
        const qsizetype at = static_cast<qsizetype>(i);
        const QString text = at < texts.size() ? texts[at] : QString::fromLatin1(campi[i].testoReset);
        const double value = mStampa::LeggiValore(text);
        Fuzz::Require(std::isfinite(value), "a field reads as a finite value");
        rec.*campi[i].colonna = value;
        letti.push_back(value);
    }
    Fuzz::Require(userDB::Update_IM01(rec) != userDB::Update_IM01_Result::Failed, "finite values are saved");
    mStampa::LoadSettings();
    for (size_t i = 0; i < campi.size(); ++i) {
        const double loaded = mStampa::Impostazioni().*campi[i].impostazione;
        const double step = 0.5 * std::pow(10.0, -campi[i].decimali);
        Fuzz::Require(std::isfinite(loaded), "a loaded value is finite");
        Fuzz::Require(std::fabs(loaded - letti[i]) <= step * (1 + 1e-9) + std::fabs(letti[i]) * 1e-15,
                      "a loaded value is the value read, rounded to the field's decimals");
    }
    return 0;
}
