/*
 * Computes a supply item's tax columns on a LinhaItem, a copy of the row keyed by column name that
 * also records what was written. CalculaSituacao takes the item's share of the note totals from
 * RateioItemNota, then fills the bases before the values that are read from them. Relief takes two
 * steps: RegraDesoneracao picks an action without touching the row, and AplicaDesoneracao writes
 * it. BasesPisCofinsSemIcms and PartilhaDifal work on the same kind of row, so they see whatever
 * earlier steps stored there. CamposMonofasicos is a table lookup for the form's controls and
 * touches no row.
 */
#include "notes/itemrules/TributacaoItem.h"

#include <algorithm>
#include <array>

#include "frame/CommonHelpers.h"
#include "notes/itemrules/ItemValores.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"

using rtl::Variant;

LinhaItem::LinhaItem(std::initializer_list<std::pair<const std::string, Variant>> valores)
    : valores_(valores) {}

// An absent column and a stored null both come back as a null Variant, so a caller cannot tell
// them apart.
Variant LinhaItem::Valor(const std::string& coluna) const {
    auto it = valores_.find(coluna);
    return it == valores_.end() ? Variant() : it->second;
}

double LinhaItem::Numero(const std::string& coluna) const {
    return Valor(coluna).AsFloat(0);
}

void LinhaItem::Grava(const std::string& coluna, Variant valor) {
    valores_[coluna] = std::move(valor);
    // A column written twice keeps its first place in the list but holds its latest value.
    if (std::find(gravados_.begin(), gravados_.end(), coluna) == gravados_.end())
        gravados_.push_back(coluna);
}

void LinhaItem::Define(const std::string& coluna, Variant valor) {
    // The new value is visible to Valor and Numero, but Gravados does not gain the column; one
    // already listed there stays listed.
    valores_[coluna] = std::move(valor);
}

namespace {

// A share of a note total spread by the item's goods value; nothing to spread over gives 0.
double Parte(double total, double vm, double divisor) {
    // A total of 50 over a divisor of 1000 gives an item of 200 a share of 50 * 20 / 100 = 10. A
    // negative total also gives 0.
    if (total <= 0 || divisor == 0)
        return 0;
    return total * (vm * 100 / divisor) / 100;
}

} // namespace

RateioItem RateioItemNota(const LinhaItem& item, const TotaisNota& nota) {
    RateioItem r;
    const Variant pauta = item.Valor("VALOR_UNITARIO_PAUTA");
    // A null, zero or negative guide price leaves P at 0, which makes CalculaSituacao fall back to
    // the commercial base.
    if (!pauta.IsNull() && pauta.AsFloat() > 0)
        r.P = Redonda(2, pauta.AsFloat() * item.Numero("QUANTIDADE_CONVERSAO"));
    const double vm = item.Numero("VALOR_MERCADORIA");
    // With 800 of products and 200 of services, an item of 200 takes a fifth of the discounts and
    // accessory expenses, but a quarter of the freight.
    const double produtosServicos = nota.TOTAL_PRODUTOS + nota.VALOR_SERVICO;
    r.DS = Parte(nota.DESCONTOS, vm, produtosServicos);
    // Freight is spread over the products alone.
    r.ES = Parte(nota.DESPESAS_ACESSORIAS, vm, produtosServicos) + Parte(nota.FRETE, vm, nota.TOTAL_PRODUTOS);
    r.CB = vm + r.ES - r.DS;
    return r;
}

// The steps run in a fixed order because they talk through the row: rates and reductions are
// stored first, then bases, then values, each read back by name. A flag left false keeps what the
// row already has for that column.
CamposSituacao CalculaSituacao(const TiposSituacao& tipos, const FlagsSituacao& flags,
                               const ContextoSituacao& contexto, LinhaItem& item) {
    CamposSituacao campos;
    const RateioItem rateio = RateioItemNota(item, contexto.nota);
    const double CB = rateio.CB;
    auto n = [&](const char* c) { return item.Numero(c); };
    // A base of null or zero counts as not filled; atualiza_base forces a refill even when one is
    // there.
    auto baseVazia = [&] {
        const Variant b = item.Valor("BASE_CALCULO_ICMS");
        return b.IsNull() || b.AsFloat() == 0 || flags.atualiza_base;
    };
    auto baseIcms = [&] {
        // The guide value replaces the goods value when the modality is 1 and P is positive. P
        // 150, expenses 10, discount 5 and a 20% reduction give 155 - 31 = 124.
        if (n("MODALIDADE_ICMS") == 1 && rateio.P > 0) {
            const double PB = rateio.P + rateio.ES - rateio.DS;
            item.Grava("BASE_CALCULO_ICMS", PB - n("REDUCAO_ICMS") * PB / 100);
        } else {
            // The reduction is taken from VALOR_TOTAL plus the shares, not from CB. Goods 100,
            // total 110, expenses 10, discount 5 and 20% give 105 - 23 = 82.
            item.Grava("BASE_CALCULO_ICMS",
                       CB - n("REDUCAO_ICMS") * (n("VALOR_TOTAL") + rateio.ES - rateio.DS) / 100);
        }
    };
    auto valorIcms = [&] { return n("ICMS") * n("BASE_CALCULO_ICMS") / 100; };
    // The deferred percentage is left out of the value: ICMS of 180 with 50% deferred gives 90.
    auto valorIcmsDiferido = [&] { return valorIcms() * (1 - n("ICMS_DIFERIDO") / 100); };

    if (tipos.T == 1) {
        campos.reducaoIcms = tipos.R != 0;
        // Must be cleared before baseIcms runs, since the base reads the reduction from the row.
        if (!campos.reducaoIcms)
            item.Grava("REDUCAO_ICMS", 0.0);
        // Single-phase items keep their ICMS base and value here; CalculaMonofasica has its own
        // formulas for the same columns.
        if (!contexto.monofasica) {
            if (baseVazia()) {
                baseIcms();
                if (flags.atualiza_valor_imposto)
                    item.Grava("VALOR_ICMS_NFE", valorIcms());
            } else if (flags.pergunta && contexto.pergunta && contexto.pergunta()) {
                // Here the reduction applies to the commercial base itself.
                item.Grava("BASE_CALCULO_ICMS", CB - n("REDUCAO_ICMS") * CB / 100);
                if (flags.atualiza_valor_imposto)
                    item.Grava("VALOR_ICMS_NFE", valorIcms());
            }
            // Reads the base as it stands now, whether refilled above or kept, and this write is
            // the one that remains.
            if (flags.atualiza_valor_imposto)
                item.Grava("VALOR_ICMS_NFE", valorIcmsDiferido());
        }
    } else {
        // The rate survives in this branch just for code 090 on a transfer or special regime note;
        // otherwise it is stored as 0, so valorIcmsDiferido also gives 0.
        const bool transferencia090 = contexto.transferenciaOuRegime && contexto.situacao_icms == "090";
        campos.icmsTransferencia = transferencia090;
        item.Grava("ICMS", transferencia090 ? contexto.aliq_New : 0.0);
        item.Grava("REDUCAO_ICMS", 0.0);
        if (!contexto.monofasica) {
            // The base is still filled for an untaxed item. With the reduction already 0, it is
            // the whole CB, or the whole guide base when that applies.
            if (baseVazia())
                baseIcms();
            if (!transferencia090)
                item.Grava("VALOR_ICMS_NFE", 0.0);
            if (flags.atualiza_valor_imposto && contexto.transferenciaOuRegime)
                item.Grava("VALOR_ICMS_NFE", valorIcmsDiferido());
        }
    }

    // The value formula reads BASE_CALCULO_IPI back from the row, so the base has to be written
    // first; without its flag, the value uses the base already stored.
    if (tipos.TI == 1) {
        if (flags.atualiza_base_ipi)
            item.Grava("BASE_CALCULO_IPI", CB);
        if (flags.atualiza_valor_ipi)
            item.Grava("VALOR_IPI_NFE", n("IPI") * n("BASE_CALCULO_IPI") / 100);
    } else {
        item.Grava("IPI", 0.0);
        if (flags.atualiza_base_ipi)
            item.Grava("BASE_CALCULO_IPI", CB + n("VALOR_IPI"));
        if (flags.atualiza_valor_ipi)
            item.Grava("VALOR_IPI_NFE", 0.0);
    }

    // The two ST groups exclude each other: the group not in use is cleared, so that switching
    // situation leaves no amounts of the other one behind.
    campos.stComCredito = tipos.S == 1;
    if (campos.stComCredito) {
        item.Grava("FORMATO_ICMS_ST_RETIDO", Variant());
        for (const char* c :
             {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
            item.Grava(c, 0.0);
    } else {
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST",
                              "ANULACAO_PROPORCIONAL"})
            item.Grava(c, 0.0);
        // A null format counts as 0 and leaves the retained fields closed; formats 1 and 2 open
        // them.
        const Variant formato = item.Valor("FORMATO_ICMS_ST_RETIDO");
        const int f = formato.IsNull() ? 0 : static_cast<int>(formato.AsFloat(0));
        if (f == 1 || f == 2) {
            campos.retidosAbertos = true;
            campos.valorRetido = true;
            if (f == 1 && n("VALOR_ICMS_ST_RETIDO") == 0)
                item.Grava("VALOR_ICMS_ST", 0.0);
        }
    }

    // The plain bases come first because the deduction below may replace them, and the values
    // after it must read the final bases.
    if (flags.atualiza_base_pis_cofins) {
        item.Grava("BASE_CALCULO_PIS", CB);
        item.Grava("BASE_CALCULO_COFINS", CB);
    }
    if (n("VALOR_ICMS_DESTACADO_NFE") > 0 && contexto.deduzIcmsBasePisCofins)
        contexto.deduzIcmsBasePisCofins(item, n("VALOR_MERCADORIA"), rateio.ES, rateio.DS);
    // Other tax types leave both values as they are on the row, even with the flags set.
    if (tipos.TP == 1 || tipos.TP == 3) {
        if (flags.atualiza_valor_pis)
            item.Grava("VALOR_PIS_NFE", n("ALIQUOTA_PERCENTUAL_PIS") * n("BASE_CALCULO_PIS") / 100);
        if (flags.atualiza_valor_cofins)
            item.Grava("VALOR_COFINS_NFE", n("ALIQUOTA_PERCENTUAL_COFINS") * n("BASE_CALCULO_COFINS") / 100);
    }
    if (flags.atualiza_base_iss)
        item.Grava("BASE_CALCULO_ISS", CB);
    if (flags.atualiza_valor_iss)
        item.Grava("VALOR_ISS", n("ALIQUOTA_ISS") * n("BASE_CALCULO_ISS") / 100);
    return campos;
}

// Looks up one column of the table, for example 53 gives column 2 and any code gives column 4 when
// not single-phase. An unlisted single-phase code returns an empty list, so no control is set.
std::vector<std::pair<const char*, EstadoCampoMonofasico>> CamposMonofasicos(bool monofasica, int codigo) {
    int coluna = 4;
    if (monofasica) {
        constexpr std::array<int, 4> codigos{2, 15, 53, 61};
        auto it = std::find(codigos.begin(), codigos.end(), codigo);
        if (it == codigos.end())
            return {};
        coluna = static_cast<int>(it - codigos.begin());
    }
    // By column 02, 15, 53, 61, not single-phase: '-' untouched, 'o' on, 'x' off, '*' off keeping the
    // colour, 'r' by the release box, 'R' by the box with the release colours.
    struct Linha {
        const char* controle;
        const char* estados;
        const char* caixa;
    };
    // Each state string needs five letters, one per column, and a row using 'r' or 'R' must name
    // its box, as the caller receives that pointer. For code 15, BEdt_qBCMonoReten reads 'R' and
    // follows CkB_Libera_qBCMonoReten with the release colours.
    static constexpr Linha kTabela[] = {
        {"DBEdit4", "---xo", nullptr},
        {"chkLiberadaBaseICMS", "---x-", nullptr},
        {"DBEdit20", "xoxx-", nullptr},
        {"edtIcmsDiferido", "xxox-", nullptr},
        {"Edt_ValorIcmsDestacadoNfe", "---x-", nullptr},
        {"DBEdit25", "xxxxo", nullptr},
        {"DBEdit26", "xxxxo", nullptr},
        {"chkLiberadaValorDesoneracao", "x-xxo", nullptr},
        {"DBEditbasedif", "xxxxo", nullptr},
        {"chkliberadifaliq", "xxxxo", nullptr},
        {"Edt_AliquotaEstadoOrigem", "xxxxo", nullptr},
        {"DBEdit37", "xxxxo", nullptr},
        {"DBEdit45", "****-", nullptr},
        {"Edt_ValorDiferencialAliquota", "****-", nullptr},
        {"CkB_Libera_qBCMonoReten", "xoxx-", nullptr},
        {"CkB_LiberavICMSMonoReten", "xoxx-", nullptr},
        {"BEdt_qBCMonoReten", "xRrrx", "CkB_Libera_qBCMonoReten"},
        {"BEdt_adRemICMSReten", "xoxxx", nullptr},
        {"Edt_vICMSMonoReten", "xRrrx", "CkB_LiberavICMSMonoReten"},
        {"Edt_PercentualDestino", "xoxxx", nullptr},
        {"RdG_MotivoReducaoAdRem", "xoxxx", nullptr},
        {"CkB_LiberaqBCMonoRet", "xxxo-", nullptr},
        {"CkB_LiberavICMSMonoRet", "xxxo-", nullptr},
        {"Edt_qBCMonoRet", "xrrRx", "CkB_LiberaqBCMonoRet"},
        {"Edt_adRemICMSRet", "xxxox", nullptr},
        {"Edt_vICMSMonoRet", "xrrRx", "CkB_LiberavICMSMonoRet"},
    };
    std::vector<std::pair<const char*, EstadoCampoMonofasico>> campos;
    for (const Linha& l : kTabela) {
        using E = EstadoCampoMonofasico;
        switch (l.estados[coluna]) {
        case 'o':
            campos.emplace_back(l.controle, E{E::Liga, nullptr});
            break;
        case 'x':
            campos.emplace_back(l.controle, E{E::Desliga, nullptr});
            break;
        case '*':
            campos.emplace_back(l.controle, E{E::DesligaSemCor, nullptr});
            break;
        case 'r':
            campos.emplace_back(l.controle, E{E::Libera, l.caixa});
            break;
        case 'R':
            campos.emplace_back(l.controle, E{E::LiberaCor, l.caixa});
            break;
        // A '-' adds no entry, which is how a control is left untouched.
        default:
            break;
        }
    }
    return campos;
}

namespace {

// Holds a reference to the inputs, so they must outlive it. F2 and F3 divide by 1 - A / 100 and
// may be used only when divide() is true.
struct Formulas {
    const EntradaDesoneracao& e;
    double F1() const { return e.A / 100 * e.B; }
    bool divide() const { return e.A < 100; }
    // Treats VM as net of the relief and grosses it up: 820 at 18% gives 1000 * 0.18 = 180.
    double F2() const { return e.VM / (1 - e.A / 100) * (e.A / 100); }
    // Same gross-up with a reduced base: VM 820, A 18 and RD 50 give 0.91 * 1000 - 820 = 90. RD
    // 100 gives the F2 result and RD 0 gives 0.
    double F3() const { return (1 - e.A / 100 * (1 - e.RD / 100)) * e.VM / (1 - e.A / 100) - e.VM; }
};

using A = AcaoDesoneracao;

A Define(double valor, int motivo, bool codigo) {
    return A{A::Define, valor, motivo, codigo};
}

A F2(const Formulas& f) {
    return f.divide() ? Define(f.F2(), 9, true) : A{A::SemCalculo};
}

A F3(const Formulas& f) {
    return f.divide() ? Define(f.F3(), 9, true) : A{A::SemCalculo};
}

// With R at 1, a Df of 1 and a positive rate use F2. F3 needs Df 0, Rt of at least 1 and both A
// and RD positive. The other combinations clear the relief, while another R leaves the row alone.
A RamoTributado(const Formulas& f) {
    const auto& e = f.e;
    if (e.R != 1)
        return A{A::Nada};
    if (e.Df != 0 || e.Rt < 1)
        return e.A > 0 && e.Df == 1 ? F2(f) : A{A::Limpa};
    return e.A > 0 && e.RD > 0 ? F3(f) : A{A::Limpa};
}

A RegraE(const Formulas& f) {
    const auto& e = f.e;
    if (!e.beneficio)
        return A{A::Limpa};
    if (e.T == 1)
        return RamoTributado(f);
    return e.R == 1 ? F2(f) : A{A::Nada};
}

// Differs from RegraE in two places: R 0 uses F1 without the adjustment code whatever T is, and an
// untaxed item gets F2 for any other R.
A RegraM(const Formulas& f) {
    const auto& e = f.e;
    if (!e.beneficio)
        return A{A::Limpa};
    if (e.R == 0)
        return Define(f.F1(), 9, false);
    if (e.T == 1)
        return RamoTributado(f);
    return F2(f);
}

} // namespace

AcaoDesoneracao RegraDesoneracao(const EntradaDesoneracao& e) {
    const Formulas f{e};
    const std::string& m = e.metodo;
    if (m == "METODO_M" || m == "METODO_H") {
        // Tested before the benefit condition, so these notes get F1 even without a benefit.
        // Reason 8 needs a public body and a null SUFRAMA; otherwise the reason is 7.
        if (e.suframaValida || e.ORGAO_PUBLICO == 1)
            return Define(f.F1(), e.ORGAO_PUBLICO == 1 && e.SUFRAMA.IsNull() ? 8 : 7, false);
        return m == "METODO_M" ? RegraM(f) : RegraE(f);
    }
    if (m == "METODO_E")
        return RegraE(f);
    if (m == "METODO_O" || m == "METODO_P")
        return IsBlank(e.SUFRAMA) ? RegraE(f) : A{A::Nada};
    return A{A::Nada};
}

// Nada and SemCalculo write nothing. A defined value of zero or less is stored without touching
// the reason and code.
void AplicaDesoneracao(const AcaoDesoneracao& a, const std::string& K, LinhaItem& item) {
    if (a.tipo == A::Define) {
        item.Grava("VALOR_DESONERACAO", a.valor);
        if (item.Numero("VALOR_DESONERACAO") > 0) {
            item.Grava("MOTIVO_DESONERACAO_ICMS", a.motivo);
            if (a.codigo)
                item.Grava("COD_AJUSTE_ICMS_DESONERADO", K);
        }
    } else if (a.tipo == A::Limpa && item.Numero("VALOR_DESONERACAO") > 0) {
        // Reached for a positive relief only, so a row without one gains no written columns.
        item.Grava("VALOR_DESONERACAO", 0.0);
        item.Grava("MOTIVO_DESONERACAO_ICMS", Variant());
        item.Grava("COD_AJUSTE_ICMS_DESONERADO", Variant());
    }
}

void BasesPisCofinsSemIcms(double VM, double ES, double DS, double AC, const DeducaoPisCofins& d,
                           LinhaItem& item) {
    // Each tax takes off its own choice of amounts from the same gross: 200 + 10 - 5 + 0 = 205,
    // and with 36 of ICMS deducted for PIS alone the bases are 169 and 205.
    const double G = VM + ES - DS + AC;
    const double icms = item.Numero("VALOR_ICMS_DESTACADO_NFE");
    const double fcp = item.Numero("DIFAL_VALOR_COMBATE_POBREZA");
    item.Grava("BASE_CALCULO_PIS", G - (d.icmsPis ? icms : 0) - (d.fcpPis ? fcp : 0));
    item.Grava("BASE_CALCULO_COFINS", G - (d.icmsCofins ? icms : 0) - (d.fcpCofins ? fcp : 0));
}

ResultadoPartilhaDifal PartilhaDifal(const EntradaPartilhaDifal& e, LinhaItem& item) {
    auto roundTo = [](double v) { return rtl::RoundTo(v, -2, rtl::HalfEven); };
    const Variant partilha = item.Valor("DIFAL_PERCENTUAL_PARTILHA");
    // A missing or zero share means the whole difference goes to the destination; a negative one
    // is kept and ends in Zerada below.
    const double P = partilha.IsNull() || partilha.AsFloat() == 0 ? 100 : partilha.AsFloat();
    const double Pp = std::max(item.Numero("DIFAL_PERCENTUAL_POBREZA"), 0.0);
    const double Ad = item.Numero("DIFAL_ALIQUOTA_ICMS_DESTINO");
    const double Ai = item.Numero("DIFAL_ALIQUOTA_INTERESTADUAL");
    const double Rd = item.Numero("DIFAL_ALIQUOTA_REDUCAO_DESTINO");
    const double Bi = item.Numero("BASE_CALCULO_ICMS");
    const bool baseDupla = e.F != "U" && (Rd > 0 || Pp > 0);
    double k = (Ad + Pp) / 100;
    // When the poverty rate pushes the sum to 100% or more, it is dropped from k: 98 + 3 falls
    // back to 0.98. The double base is then refused only for a destination rate of 100 or more.
    if (k >= 1 && Ad < 100)
        k = Ad / 100;
    const bool calcula = Ad > 0 && Ai > 0 && P > 0 && item.Numero("VALOR_MERCADORIA") > 0;
    // Leaves before the first write, so the row stays exactly as it was.
    if (calcula && baseDupla && k >= 1)
        return ResultadoPartilhaDifal::SemCalculo;

    item.Grava("DIFAL_PERCENTUAL_PARTILHA", P);
    item.Grava("DIFAL_PERCENTUAL_POBREZA", Pp);
    // Clears the three amounts but leaves DIFAL_BASE_ICMS_DESTINO as stored.
    if (Ad <= 0 || Ai <= 0 || P <= 0) {
        for (const char* c :
             {"DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
            item.Grava(c, 0.0);
        return ResultadoPartilhaDifal::Zerada;
    }
    if (!calcula)
        return ResultadoPartilhaDifal::SemMercadoria;

    double V = e.V;
    const double Io = roundTo(Ai * Bi / 100);
    if (e.F == "U") {
        item.Grava("DIFAL_BASE_ICMS_DESTINO", e.B1);
        // A reduced base replaces the given V. With B1 and Bi 1000, Rd 10, Ad 18 and Ai 12, the
        // base is 900 and V is 162 - 120 = 42.
        if (Rd > 0) {
            const double Bd = Redonda(2, e.B1 - e.B1 * Rd / 100);
            V = roundTo(Ad / 100 * Bd) - Io;
        }
        item.Grava("DIFAL_VALOR_ICMS_DESTINO", roundTo(P / 100 * V));
        item.Grava("DIFAL_VALOR_ICMS_INICIO", roundTo((100 - P) / 100 * V));
        item.Grava("DIFAL_VALOR_COMBATE_POBREZA", Pp <= 0 ? 0.0 : roundTo(Pp / 100 * e.B1));
        return ResultadoPartilhaDifal::Calculada;
    }
    // Takes the interstate ICMS out and puts the destination rates inside the base. Bi 1000, Ai
    // 12, Ad 18, Pp 2 and no reduction give 880 / 0.8 = 1100 and V = 220 - 120 = 100.
    if (baseDupla) {
        double b = RedondaValores(2, Bi - Io);
        if (Rd > 0)
            b = RedondaValores(2, b - Rd * b / 100);
        const double Bd = RedondaValores(2, b / (1 - k));
        item.Grava("DIFAL_BASE_ICMS_DESTINO", Bd);
        V = RedondaValores(2, Bd * k) - Io;
    } else {
        item.Grava("DIFAL_BASE_ICMS_DESTINO", e.B1);
    }
    const double pobreza = Pp <= 0 ? 0.0 : RedondaValores(2, Pp / 100 * Bi);
    item.Grava("DIFAL_VALOR_COMBATE_POBREZA", pobreza);
    const double destino = RedondaValores(2, (V - pobreza) * P / 100);
    item.Grava("DIFAL_VALOR_ICMS_DESTINO", destino);
    // The origin takes the remainder instead of its own percentage, so the parts add up to V:
    // 80.01 at 40% splits into 32.00 and 48.01.
    item.Grava("DIFAL_VALOR_ICMS_INICIO", RedondaValores(2, V - pobreza - destino));
    return ResultadoPartilhaDifal::Calculada;
}
