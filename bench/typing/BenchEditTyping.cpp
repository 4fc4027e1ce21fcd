// Keystrokes at the end of a memo as a person (or a walk's --set) types them: the same 512 characters
// typed into a memo that holds 64k characters and into one that holds 1k, interleaved in one run. The
// ratio is the per-character cost at 64k over the one at 1k; typing that does not grow with the text
// keeps it near 1.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/Interleaved.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "platform/vcl/StdCtrls.h"
#include "startup/StartUp.h"

namespace {

constexpr size_t kLongo = 64 * 1024;
constexpr size_t kCurto = 1024;

struct Fixture {
    std::unique_ptr<vcl::THeadless> ui;
    vcl::TForm* form = nullptr;
    vcl::TMemo* longo = nullptr;
    vcl::TMemo* curto = nullptr;
    const std::string typed = std::string(511, 'a') + "\n";

    Fixture() {
        startup::StartUp();
        ui = std::make_unique<vcl::THeadless>();
        form = vcl::NewForm<vcl::TForm>(vcl::Application);
        longo = vcl::NewControl<vcl::TMemo>(form, "MemoLongo", form);
        curto = vcl::NewControl<vcl::TMemo>(form, "MemoCurto", form);
        form->Show();
    }
    // Untimed: each memo back to its length, the text one long line as a pasted --set value is.
    void Prepare() {
        longo->Text = std::string(kLongo, 'x');
        curto->Text = std::string(kCurto, 'x');
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bench::Sides lados;

void BM_EditTyping(benchmark::State& state) {
    auto& f = fixture();
    bench::Interleave(
        state, lados, [&] { f.Prepare(); }, [&] { vcl::Input::Append(*f.longo, f.typed); },
        [&] { vcl::Input::Append(*f.curto, f.typed); });
    if (f.longo->Text().size() != kLongo + f.typed.size())
        state.SkipWithError("the long memo did not take the typing");
}

BENCHMARK(BM_EditTyping)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv, [] { fixture(); },
        [] {
            if (lados.Measured())
                bench::PrintGoal("edit_typing", lados.first / lados.second, 1.5);
        });
}
