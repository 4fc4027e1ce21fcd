#pragma once
// What a builder is measured against: the very statements it ran, without the data layer. A recording
// driver, wrapped around the embedded one, notes each statement the data layer runs (its text and the
// values bound to it, and how far it was stepped) on the connections it adopts; a replay runs the same
// list again bare: each text as the driver translates it, prepared once, bound to the recorded values with
// the driver's own binding, stepped as far as the data layer stepped it, every column of each row read.
// The few statements the driver carries out itself (blocks, sequences) run through the driver again.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Driver.h"

namespace bench {

struct RecordedRun {
    std::string sql;                 // as the data layer handed it to the driver
    std::vector<rtl::Variant> binds; // in the order of the statement's parameter names
    size_t steps = 0;                // steps taken while recording; 0 when executed (run to its end)
};

// Installs the recording driver in place of the embedded one (the data layer adopts handles through it).
void InstallRecordingDriver();
// Between these two, every statement run (a query at its first row, anything else when executed) is noted.
void StartRecording();
std::vector<RecordedRun> StopRecording();

class BareReplay {
public:
    explicit BareReplay(db::driver::Connection& conn);
    ~BareReplay();
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    // Prepares every statement of a recording ahead; answers the number Run takes.
    size_t Add(const std::vector<RecordedRun>& runs);
    // Runs one recording again; answers the bytes read.
    size_t Run(size_t recording);
    // Runs every recording again, in the order they were added.
    size_t RunEach();

private:
    struct Prepared {
        sqlite3_stmt* st = nullptr;                       // the engine's text, bare
        std::unique_ptr<db::driver::Statement> viaDriver; // carried out by the driver itself
        std::vector<std::string> names;
    };
    struct Step {
        Prepared* prepared;
        std::vector<rtl::Variant> binds;
        size_t steps; // as recorded
    };
    db::driver::Connection& conn_;
    std::map<std::string, Prepared> prepared_;
    std::vector<std::vector<Step>> recordings_;
};

} // namespace bench
