#pragma once
// The supply item's tax formulas without a window: the bases and values a tax situation asks for, the
// fields that single-phase situations open, the ICMS relief rules, the PIS/COFINS bases without ICMS and
// the interstate DIFAL split. The form reads its row into a LinhaItem, runs these and writes back what
// they wrote.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"

// Columns of an item row by name; the ones written are remembered in writing order.
class LinhaItem {
public:
    LinhaItem() = default;
    LinhaItem(std::initializer_list<std::pair<const std::string, rtl::Variant>> valores);
    rtl::Variant Valor(const std::string& coluna) const;
    double Numero(const std::string& coluna) const; // 0 when null or absent
    void Grava(const std::string& coluna, rtl::Variant valor);
    // Sets a column without counting it as written.
    void Define(const std::string& coluna, rtl::Variant valor);
    const std::vector<std::string>& Gravados() const { return gravados_; }

private:
    std::map<std::string, rtl::Variant> valores_;
    std::vector<std::string> gravados_;
};

// The note header's totals that an item's share is taken from.
struct TotaisNota {
    double DESCONTOS = 0, TOTAL_PRODUTOS = 0, VALOR_SERVICO = 0, DESPESAS_ACESSORIAS = 0, FRETE = 0;
};
// The item's guide value P, its discount share DS, expense share ES and commercial base CB.
struct RateioItem {
    double P = 0, DS = 0, ES = 0, CB = 0;
};
// Shares of a note without products (or services) to spread over are 0.
RateioItem RateioItemNota(const LinhaItem& item, const TotaisNota& nota);

// The tax types read for the item's three situations (0 for a code not found).
struct TiposSituacao {
    int T = 0;  // ICMS tax type
    int S = 0;  // ICMS-ST with credit use
    int R = 0;  // ICMS reduction type
    int D = 0;  // ICMS deferral
    int TI = 0; // IPI tax type
    int TP = 0; // PIS/COFINS tax type
};
struct FlagsSituacao {
    bool pergunta = false, atualiza_base = false, atualiza_valor_imposto = false, atualiza_base_ipi = false,
         atualiza_valor_ipi = false, atualiza_base_pis_cofins = false, atualiza_base_iss = false,
         atualiza_valor_pis = false, atualiza_valor_cofins = false, atualiza_valor_iss = false,
         atualiza_valor_desoneracao = false;
};
struct ContextoSituacao {
    std::string situacao_icms;
    bool monofasica = false;
    bool transferenciaOuRegime = false; // ICMS transfer note or special ICMS regime
    double aliq_New = 0;
    TotaisNota nota;
    // Asked before a kept ICMS base is recomputed; true for Yes.
    std::function<bool()> pergunta;
    // The PIS/COFINS bases without the highlighted ICMS (goods value, expense share, discount share).
    std::function<void(LinhaItem&, double, double, double)> deduzIcmsBasePisCofins;
};
// What the situations leave open.
struct CamposSituacao {
    bool reducaoIcms = false;       // DBEdit20
    bool icmsTransferencia = false; // DBEdit4 and DBEdit18 opened for CST 090 of a transfer or regime note
    bool stComCredito = false;      // the credit-use ST group, else the retained-ST group
    bool retidosAbertos = false;    // the retained base, rate and reduction edits
    bool valorRetido = false;       // the retained value edit bound to VALOR_ICMS_ST_RETIDO
};
// The bases and values of the ICMS, IPI, ICMS-ST, PIS/COFINS and ISS steps, unrounded.
CamposSituacao CalculaSituacao(const TiposSituacao& tipos, const FlagsSituacao& flags,
                               const ContextoSituacao& contexto, LinhaItem& item);

// How HabilitaCamposMonofasicos sets one control.
struct EstadoCampoMonofasico {
    enum Tipo { Liga, Desliga, DesligaSemCor, Libera, LiberaCor } tipo = Liga;
    const char* caixa = nullptr; // the release box of Libera and LiberaCor
    bool operator==(const EstadoCampoMonofasico&) const = default;
};
// The controls a single-phase code (02, 15, 53, 61; any other when not single-phase) sets, by name.
std::vector<std::pair<const char*, EstadoCampoMonofasico>> CamposMonofasicos(bool monofasica, int codigo);

// The ICMS relief by the billing method.
struct EntradaDesoneracao {
    std::string metodo; // calculo_faturamento
    double A = 0, B = 0, VM = 0, RD = 0;
    int T = 0, Df = 0, Rt = 0, R = 0;
    bool beneficio = false; // the benefit condition BC
    rtl::Variant SUFRAMA;   // the note's
    bool suframaValida = false;
    int ORGAO_PUBLICO = 0;
};
struct AcaoDesoneracao {
    enum Tipo { Nada, Define, Limpa, SemCalculo } tipo = Nada;
    double valor = 0;
    int motivo = 0;
    bool codigo = false; // with the adjustment code
    bool operator==(const AcaoDesoneracao&) const = default;
};
// SemCalculo: a relief rate of 100 or more leaves the formulas dividing by zero.
AcaoDesoneracao RegraDesoneracao(const EntradaDesoneracao& e);
// Writes the action's relief, reason and code (K) on the row.
void AplicaDesoneracao(const AcaoDesoneracao& a, const std::string& K, LinhaItem& item);

struct DeducaoPisCofins {
    bool icmsPis = false, icmsCofins = false, fcpPis = false, fcpCofins = false;
};
void BasesPisCofinsSemIcms(double VM, double ES, double DS, double AC, const DeducaoPisCofins& d,
                           LinhaItem& item);

// The DIFAL split of the tab. B1 and V are the package's base and value for the form F.
struct EntradaPartilhaDifal {
    std::string F;
    double B1 = 0, V = 0;
};
enum class ResultadoPartilhaDifal { Calculada, Zerada, SemMercadoria, SemCalculo };
// SemCalculo: the double base's divisor (1 - k) is not positive.
ResultadoPartilhaDifal PartilhaDifal(const EntradaPartilhaDifal& e, LinhaItem& item);

namespace TextosTributacaoItem {
inline constexpr const char* kDesoneracaoCem =
    "A alíquota de desoneração deve ser menor que 100%. O ICMS desonerado não foi calculado.";
inline constexpr const char* kDifalCem = "A soma das alíquotas de destino e do fundo de pobreza não permite "
                                         "calcular a base dupla do DIFAL. Os valores não foram alterados.";
} // namespace TextosTributacaoItem
