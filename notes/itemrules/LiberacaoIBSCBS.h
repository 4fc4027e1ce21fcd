#pragma once
// The release and re-check of an item's IBS/CBS values, shared by every item form: the form fills the
// inputs from its row, the routine asks the database's reform package and answers the columns to write.
// The form's own part (the box's edit, the state guard, the message) is in LiberaIBSCBS.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/DBCtrls.h"

// The seven values a release box may hold, in the order of their boxes on the IBS/CBS page.
enum class ValorIBSCBS {
    Base,        // BASE_CALCULO_IBS_CBS, LIBERADO_BASE_CALCULO_IBS_CBS
    DifIBSUF,    // VALOR_DIFERIMENTO_IBS_UF, LIBERADO_DIFERIMENTO_IBS_UF
    ValorIBSUF,  // VALOR_IBS_UF, LIBERADO_VALOR_IBS_UF
    DifIBSMun,   // VALOR_DIFERIMENTO_IBS_MUN, LIBERADO_DIFERIMENTO_IBS_MUN
    ValorIBSMun, // VALOR_IBS_MUN, LIBERADO_VALOR_IBS_MUN
    DifCBS,      // VALOR_DIFERIMENTO_CBS, LIBERADO_DIFERIMENTO_CBS
    ValorCBS,    // VALOR_CBS, LIBERADO_VALOR_CBS
};
inline constexpr size_t kValoresIBSCBS = 7;
// The value column and the flag column of each released value.
const char* ColunaValorIBSCBS(ValorIBSCBS v);
const char* ColunaLiberadoIBSCBS(ValorIBSCBS v);
// The released value a flag column stands for; nothing for any other column.
std::optional<ValorIBSCBS> ValorDoLiberadoIBSCBS(const std::string& colunaLiberado);

// The twelve rates, in the order the re-check compares them.
struct AliquotasIBSCBS {
    double ALIQUOTA_IBS_UF = 0, PERC_DIFERIMENTO_IBS_UF = 0, ALIQUOTA_REDUCAO_IBS_UF = 0,
           ALIQUOTA_EFETIVA_IBS_UF = 0;
    double ALIQUOTA_IBS_MUN = 0, PERC_DIFERIMENTO_IBS_MUN = 0, ALIQUOTA_REDUCAO_IBS_MUN = 0,
           ALIQUOTA_EFETIVA_IBS_MUN = 0;
    double ALIQUOTA_CBS = 0, PERC_DIFERIMENTO_CBS = 0, ALIQUOTA_REDUCAO_CBS = 0, ALIQUOTA_EFETIVA_CBS = 0;
    bool operator==(const AliquotasIBSCBS&) const = default;
};
// The rate columns with their values, in the comparison order.
std::array<std::pair<const char*, double>, 12> ColunasAliquotasIBSCBS(const AliquotasIBSCBS& a);

// What the item forms pass to the reform calculation, as each fills it from its row.
struct EntradaIBSCBS {
    std::string uf_empresa, id_cidade_empresa, id_cnae_empresa, id_classificacao_fiscal;
    rtl::TDateTime data_emissao = 0;
    std::string devolucao = "0"; // the return indicator passed to the package
    std::string entidade_fornecedor;
    double valor_total = 0, valor_servico = 0, valor_frete = 0, valor_seguro = 0, despesas_acessorias = 0;
    double valor_is = 0, valor_imposto_importacao = 0, valor_desconto = 0;
    double valor_pis = 0, valor_cofins = 0, valor_icms = 0, valor_icms_destino = 0;
    double valor_combate_pobreza = 0, valor_combate_pobreza_destino = 0, valor_icms_mono = 0, valor_iss = 0;
    std::string modelo_documento;
    // The row's current state.
    AliquotasIBSCBS aliquotas;
    std::string id_cclasstrib_ibs_cbs, CST_IBS_CBS;
    std::array<double, kValoresIBSCBS> valores{}; // by ValorIBSCBS
    double VALOR_IBS = 0;
    std::array<bool, kValoresIBSCBS> liberados{}; // the release boxes, by ValorIBSCBS
};

// What the database's reform package answers.
struct RespostaIBSCBS {
    std::array<double, kValoresIBSCBS> valores{};
    double VALOR_IBS = 0;
    AliquotasIBSCBS aliquotas;
    std::string id_cclasstrib_ibs_cbs, CST_IBS_CBS;
};
using CalculoIBSCBS = std::function<RespostaIBSCBS(const EntradaIBSCBS&, bool realizaValidacoes)>;
// The calculation through the database's package.
RespostaIBSCBS CalculaIBSCBS(const EntradaIBSCBS& e, bool realizaValidacoes);

// Who asked for the re-check: a release box (by its flag column), the note form's data source, or another.
struct OrigemIBSCBS {
    enum Tipo { Outro, FonteDados, Caixa } tipo = Outro;
    std::optional<ValorIBSCBS> caixa;
};

struct ResultadoIBSCBS {
    std::vector<std::pair<std::string, double>> gravar; // column, value, in writing order
    bool aliquotasAtualizadas = false;                  // tell the user once, then the rates are written
};

// The re-check over the inputs. inicioReforma is the reform's start setting (nothing when unset);
// validarConfiguracao is cleared by the first mismatch with the current parametrisation.
ResultadoIBSCBS RecalculaIBSCBS(const EntradaIBSCBS& e, std::optional<rtl::TDateTime> inicioReforma,
                                const OrigemIBSCBS& origem, bool realizaValidacoes, bool& validarConfiguracao,
                                const CalculoIBSCBS& calculo = CalculaIBSCBS);

// The reform's start date from the settings; nothing when unset or unreadable.
std::optional<rtl::TDateTime> InicioReformaTributaria();

// A form's release boxes and the edits they govern, by ValorIBSCBS.
struct CaixasIBSCBS {
    std::array<vcl::TDBCheckBox*, kValoresIBSCBS> caixas{};
    std::array<vcl::TDBEdit*, kValoresIBSCBS> edits{};
    std::optional<ValorIBSCBS> Valor(const rtl::TObject* caixa) const;
};

// prc_liberadoIBSCBS of every item form, once the form has checked its row's state and its show flag:
// releases the sending box's edit, re-checks through the package, tells the user of a changed
// parametrisation and writes the answered columns on the row. preenche fills the inputs from the row.
void LiberaIBSCBS(rtl::TObject* Sender, bool pSetFocus, bool pRealizaValidacoes, db::TDataSet& item,
                  const CaixasIBSCBS& caixas, const std::function<EntradaIBSCBS()>& preenche,
                  bool& vValidarConfiguracaoReforma, const CalculoIBSCBS& calculo = CalculaIBSCBS);

// Unticks every ticked release box (each untick runs its click handler); nothing unless the argument is
// a check box.
void LimpaLiberacoesIBSCBS(const CaixasIBSCBS& caixas, rtl::TObject* caixa);

namespace TextosLiberacaoIBSCBS {
inline constexpr const char* kParametrizacaoAlterada =
    "Identificamos que a parametrização de IBS e CBS atual está diferente do que foi calculado na ocasião da "
    "emissão da Nota. As alíquotas e valores de IBS e CBS serão atualizados!";
} // namespace TextosLiberacaoIBSCBS
