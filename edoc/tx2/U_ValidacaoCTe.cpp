/*
 * Checks a CT-e's vehicle rows and then its tag row, writing what it finds to the log callback.
 * The result is kept by a small collector: a red finding turns it false, and it stays false for
 * the rest of the run. Both datasets must be open on entry; the vehicle rows are walked to the
 * end, while the tag query is read on its first row only.
 */
#include "edoc/tx2/U_ValidacaoCTe.h"

#include <utility>
#include <vector>

#include "edoc/manager_api/EstadosContingencia.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr const char* kBase = ".O campo Base de Cálculo ICMS deverá ser preenchido.";
constexpr const char* kAliquota = ".O campo Alíquota ICMS deverá ser preenchido.";
constexpr const char* kValor = ".O campo Valor Imposto ICMS deverá ser preenchido.";
constexpr const char* kReducao = ".O campo Alíquota Redução ICMS deverá ser preenchido.";

// cst names the column whose value tells that the group is present; campos pairs the columns it
// then needs with the message for a blank one.
struct GrupoIcms {
    const char* cst;
    std::vector<std::pair<const char*, const char*>> campos;
};

const std::vector<GrupoIcms>& GruposIcms() {
    static const std::vector<GrupoIcms> grupos = {
        {"CST_609", {{"VBC_610", kBase}, {"PICMS_611", kAliquota}, {"VICMS_612", kValor}}},
        {"CST_613",
         {{"PREDBC_614", kReducao}, {"VBC_615", kBase}, {"PICMS_616", kAliquota}, {"VICMS_617", kValor}}},
        {"CST_619", {{"VBCSTRET_620", kBase}, {"VICMSSTRET_621", kValor}, {"PICMSSTRET_622", kAliquota}}},
    };
    return grupos;
}

class Achados {
public:
    // Only a reference is kept, so the callback must outlive this object.
    explicit Achados(const TEscreveLog& log) : log_(log) {}
    void erro(const std::string& texto) {
        if (ok_)
            log_("", vcl::clRed);
        ok_ = false;
        log_(texto, vcl::clRed);
    }
    bool ok() const { return ok_; }

private:
    const TEscreveLog& log_;
    bool ok_ = true;
};

} // namespace

bool validarTagsCTe(const std::string& nome, db::TDataSet& Q_TagsCTeVeiculos, db::TDataSet& Q_TagsCTe,
                    const TEscreveLog& exibirLog) {
    Achados achados(exibirLog);
    const std::string prefixo = "ERRO TAG CTe " + nome;
    Q_TagsCTeVeiculos.First();
    // Written straight to the log in black, so a CT-e without vehicles does not turn the result
    // false by this line.
    if (Q_TagsCTeVeiculos.IsEmpty())
        exibirLog("ERRO CTE: " + nome + ". É necessário informar um veículo.", vcl::clBlack);
    for (; !Q_TagsCTeVeiculos.Eof(); Q_TagsCTeVeiculos.Next()) {
        const std::string placa = Q_TagsCTeVeiculos.FieldByName("PLACA_334")->AsString();
        // The length of the text counts, not the number: "123456" passes and "1234567" is a
        // finding.
        if (rtl::Length(Q_TagsCTeVeiculos.FieldByName("CAPKG_336")->AsString()) > 6)
            achados.erro(prefixo + ".O campo Capacidade (KG) do Veículo " + placa +
                         " ultrapassou 6 caracteres.");
        if (!validaUF(Q_TagsCTeVeiculos.FieldByName("UF_342")->AsString()))
            achados.erro(prefixo + ".O campo UF Placa do Veículo " + placa + " está incorreto.");
        if (!validaUF(Q_TagsCTeVeiculos.FieldByName("UF_349")->AsString()))
            achados.erro(prefixo + ".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
    }
    Q_TagsCTe.First();
    if (!Q_TagsCTe.IsEmpty()) {
        for (const GrupoIcms& grupo : GruposIcms()) {
            // A null CST column means the CT-e does not carry that group, so its columns are not
            // asked for.
            if (Q_TagsCTe.FieldByName(grupo.cst)->IsNull())
                continue;
            for (const auto& [campo, texto] : grupo.campos) {
                const std::string valor = rtl::Trim(Q_TagsCTe.FieldByName(campo)->AsString());
                // A reduction of "0.00" is no reduction at all.
                const bool vazio = valor.empty() || (std::string(campo) == "PREDBC_614" && valor == "0.00");
                if (vazio)
                    achados.erro(prefixo + texto);
            }
        }
    }
    return achados.ok();
}
