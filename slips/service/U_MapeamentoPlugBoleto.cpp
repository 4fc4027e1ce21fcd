/*
 * Turns rows of a titles dataset into the JSON texts for including and printing slips, driven by
 * lists that pair a service field with a dataset column and a type. The lists live in one shared
 * holder: CriarMapeamentosPlugBoleto must fill it before a list is asked for, and
 * LiberarMapeamentosPlugBoleto empties it. Both builders pass each row through preencher, which
 * asks valorCampo to convert a column by its type and by which of the two bodies is being made.
 * The inclusion builder walks the whole dataset and adds the slip messages; the print builder
 * reads only the current row and adds the ids.
 */
#include "slips/service/U_MapeamentoPlugBoleto.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "platform/db/DB.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/service/U_FMXUtils.h"
#include "slips/window/U_MapeamentoBoleto.h"
#include "slips/window/U_TagsObservacao.h"

using JsonOrdenado = nlohmann::ordered_json;
using TipoCampo = TJSONTipoCampo;

namespace {

struct TMapeamentos {
    TListaMapeamento Inclusao, Impressao, Cedente, Conta, Convenio;
};
// The holder is null before loading and again after release, and that null is the only sign of
// whether the lists exist.
std::unique_ptr<TMapeamentos>& mapeamentos() {
    static std::unique_ptr<TMapeamentos> m;
    return m;
}

// Raises instead of returning empty lists, so a call made too early cannot yield a body without
// fields. The reference is valid only until the lists are released.
const TMapeamentos& carregados() {
    if (!mapeamentos())
        throw rtl::Exception("slip service mappings used before the module loaded");
    return *mapeamentos();
}

// Each pair is given as service field first, dataset column second. The column also becomes the
// item's key, so fields without a column share an empty key; the list is a vector and keeps them
// all.
TListaMapeamento porColuna(std::initializer_list<std::pair<const char*, const char*>> campos,
                           TipoCampo tipo) {
    TListaMapeamento lista;
    for (const auto& [api, coluna] : campos)
        lista.push_back({coluna, TDeDadosParaJSON(coluna, tipo, api)});
    return lista;
}

void acrescentar(TListaMapeamento& lista, TListaMapeamento mais) {
    for (auto& item : mais)
        lista.push_back(std::move(item));
}

// Lists that only name the service's fields.
TListaMapeamento soChaves(std::initializer_list<std::pair<const char*, TipoCampo>> campos) {
    TListaMapeamento lista;
    // The service field goes into the key while both names inside the mapping stay empty. Such a
    // list therefore cannot feed preencher, which takes its output names from the mapping.
    for (const auto& [api, tipo] : campos)
        lista.push_back({api, TDeDadosParaJSON("", tipo, "")});
    return lista;
}

// Built in three steps because porColuna gives one type to a whole group: text, then the amount,
// then text again, and at the end the boolean.
TListaMapeamento listaInclusao() {
    TListaMapeamento l = porColuna({{"TituloLocalPagamento", "LOCAL_PAGAMENTO"},
                                    {"CedenteContaNumero", "CONTA_CORRENTE_DEFAULT"},
                                    {"CedenteContaNumeroDV", "DIGITO_CONTA_CORRENTE_DEFAULT"},
                                    {"CedenteConvenioNumero", "ID_ESPECIE_COBRANCA"},
                                    {"CedenteContaCodigoBanco", "CODIGO_BANCO"},
                                    {"SacadoCPFCNPJ", "CNPJ_CLIENTE"},
                                    {"SacadoEmail", "EMAIL_FINANCEIRO"},
                                    {"SacadoEnderecoNumero", "ENDERECO_NUMERO_PLUGBOLETO"},
                                    {"SacadoEnderecoBairro", "BAIRRO"},
                                    {"SacadoEnderecoCep", "CEP"},
                                    {"SacadoEnderecoCidade", "CIDADE"},
                                    {"SacadoEnderecoComplemento", "COMPLEMENTO_CEDENTE"},
                                    {"SacadoEnderecoLogradouro", "ENDERECO"},
                                    {"SacadoEnderecoPais", "SacadoEnderecoPais"},
                                    {"SacadoEnderecoUf", "UF"},
                                    {"SacadoNome", "NOME_CLIENTE"},
                                    {"SacadoTelefone", "SacadoTelefone"},
                                    {"SacadoCelular", "SacadoCelular"},
                                    {"TituloDataEmissao", "DATA_EMISSAO"},
                                    {"TituloDataVencimento", "DATA_VENCIMENTO"},
                                    {"TituloNossoNumero", "NUMERO_TITULO_BANCO"},
                                    {"TituloNumeroDocumento", "NUMERO_TITULO"}},
                                   TipoCampo::tpString);
    acrescentar(l, porColuna({{"TituloValor", "VALOR"}}, TipoCampo::tpMoney));
    // A field paired with an empty column name is still sent, as an empty string, because
    // valorCampo finds no column for it. Giving it a column name here is enough to fill it from
    // the dataset.
    acrescentar(l, porColuna({{"TituloAceite", "ACEITE_COBRANCA"},
                              {"TituloDocEspecie", "TituloDocEspecie"},
                              {"TituloCodDesconto", ""},
                              {"TituloDataDesconto", "DATA_DESCONTO"},
                              {"TituloValorDescontoTaxa", "DESCONTO"},
                              {"TituloCodDesconto2", ""},
                              {"TituloDataDesconto2", ""},
                              {"TituloValorDescontoTaxa2", ""},
                              {"TituloCodigoJuros", ""},
                              {"TituloDataJuros", ""},
                              {"TituloValorJuros", ""},
                              {"TituloCodigoMulta", "TituloCodigoMulta"},
                              {"TituloDataMulta", "TituloDataMulta"},
                              {"TituloValorMultaTaxa", "MULTA"},
                              {"titulocodprotesto", "CODIGO_PROTESTO"},
                              {"TituloPrazoProtesto", "DIAS_PROTESTO"},
                              {"TituloCodBaixaDevolucao", ""},
                              {"TituloPrazoBaixa", ""},
                              {"TituloSacadorAvalista", ""},
                              {"TituloSacadorAvalistaEndereco", ""},
                              {"TituloSacadorAvalistaCidade", ""},
                              {"TituloSacadorAvalistaCEP", ""},
                              {"TituloSacadorAvalistaUF", ""},
                              {"TituloInscricaoSacadorAvalista", ""},
                              {"TituloEmissaoBoleto", ""},
                              {"TituloCategoria", ""},
                              {"TituloPostagemBoleto", ""},
                              {"TituloCodEmissaoBloqueto", ""},
                              {"TituloOutrosAcrescimos", ""},
                              {"TituloInformacoesAdicionais", ""},
                              {"TituloInstrucoes", ""},
                              {"TituloParcela", ""},
                              {"TituloVariacaoCarteira", ""},
                              {"TituloCodigoReferencia", ""},
                              {"TituloTipoCobranca", ""}},
                             TipoCampo::tpString));
    // Sent as false when the dataset has no such column, so a query that does not select it still
    // yields a complete object.
    acrescentar(l, porColuna({{"hibrido", "hibrido"}}, TipoCampo::tpBoolean));
    return l;
}

// Together with colunaInteira this decides how a number is written. A column type in neither group
// is left out of the body for tpNumeric, and tpMoney accepts only the types listed here.
bool colunaReal(db::TFieldType t) {
    return t == db::ftFloat || t == db::ftCurrency || t == db::ftBCD || t == db::ftFMTBcd;
}
bool colunaInteira(db::TFieldType t) {
    return t == db::ftSmallint || t == db::ftInteger || t == db::ftWord || t == db::ftLargeint ||
           t == db::ftAutoInc;
}

JsonOrdenado dataJson(const db::TField& f, const char* formato) {
    // The text is tested before the date is read, so an empty date becomes JSON null instead of a
    // formatted day.
    if (rtl::Trim(f.AsString()).empty())
        return nullptr;
    return rtl::FormatDateTime(formato, f.AsDateTime());
}

// A field's value under its kind; false when the field is left out.
bool valorCampo(const TDeDadosParaJSON& m, db::TDataSet& d, bool impressao, JsonOrdenado& valor) {
    // An empty column name and a column absent from the dataset both end as a null pointer, and
    // each type below then supplies its own default: empty text, zero, false or null.
    const db::TField* f = m.NomeColunaDataSet().empty() ? nullptr : d.FindField(m.NomeColunaDataSet());
    switch (m.TipoDoCampoJSON()) {
    case TipoCampo::tpString:
        // The accented capital is replaced only for the inclusion body; the print request carries
        // the column's text unchanged.
        valor = !f          ? ""
                : impressao ? f->AsString()
                            : rtl::StringReplace(f->AsString(), "Á", "A", {rtl::rfReplaceAll});
        return true;
    case TipoCampo::tpNumeric:
        if (!f) {
            valor = 0;
            return true;
        }
        if (colunaReal(f->DataType())) {
            // The same real column travels as a JSON number when printing but as its text when
            // including, so 12.5 is a number in one body and a string in the other.
            valor = impressao ? JsonOrdenado(f->AsFloat()) : JsonOrdenado(f->AsString());
            return true;
        }
        if (colunaInteira(f->DataType())) {
            valor = f->AsInteger();
            return true;
        }
        // A column that is neither real nor integer, such as a text column, drops the field
        // without an error.
        return false;
    case TipoCampo::tpInteger:
        valor = f ? f->AsInteger() : 0;
        return true;
    case TipoCampo::tpBoolean:
        valor = f ? f->AsBoolean() : false;
        return true;
    case TipoCampo::tpDate:
        valor = f ? dataJson(*f, "dd-mm-yyyy") : JsonOrdenado(nullptr);
        return true;
    case TipoCampo::tpDateTime:
        // The two bodies differ only in the mark before the milliseconds, a colon for printing and
        // a point for inclusion. The quoted T is a literal, and nn stands for minutes.
        valor = f ? dataJson(*f, impressao ? "dd-mm-yyyy\"T\"hh:nn:ss:zzz" : "dd-mm-yyyy\"T\"hh:nn:ss.zzz")
                  : JsonOrdenado(nullptr);
        return true;
    case TipoCampo::tpMoney:
        // Amounts have no place in the print request, so the field is dropped there whatever its
        // column holds.
        if (impressao)
            return false;
        if (!f) {
            valor = 0;
            return true;
        }
        // Even an integer column is refused here, so an amount selected as an integer would
        // disappear from the body.
        if (!colunaReal(f->DataType()))
            return false;
        // The amount goes out as text with grouped thousands and two decimals, so 1234.5 is padded
        // to two decimal places and sent as a string. The default above, for an absent column, is
        // the number 0 instead.
        valor = rtl::FormatFloat("#,##0.00", f->AsFloat());
        return true;
    }
    return false;
}

// Fields enter the object in list order. One that valorCampo refuses gets no key at all, which
// differs from a key holding null, and a service name listed twice keeps its first position with
// the last value.
void preencher(JsonOrdenado& objeto, const TListaMapeamento& lista, db::TDataSet& d, bool impressao) {
    for (const auto& item : lista) {
        JsonOrdenado valor;
        if (valorCampo(item.Mapeamento, d, impressao, valor))
            objeto[item.Mapeamento.NomeColunaAPI()] = std::move(valor);
    }
}

// An id that is a plain number travels as a number, as the service gave it; any other as a string.
JsonOrdenado idJson(const std::string& id) {
    // Fifteen digits at most keep std::stoll far from overflow. "12345" becomes the number 12345,
    // while "12a45", an empty id or one of sixteen digits stays a string.
    const bool numero =
        !id.empty() && id.size() <= 15 && id.find_first_not_of("0123456789") == std::string::npos;
    return numero ? JsonOrdenado(std::stoll(id)) : JsonOrdenado(id);
}

} // namespace

const TListaMapeamento& MapeamentoInclusaoBoleto() {
    return carregados().Inclusao;
}
const TListaMapeamento& MapeamentoImpressaoBoleto() {
    return carregados().Impressao;
}
const TListaMapeamento& MapeamentoCedente() {
    return carregados().Cedente;
}
const TListaMapeamento& MapeamentoConta() {
    return carregados().Conta;
}
const TListaMapeamento& MapeamentoConvenio() {
    return carregados().Convenio;
}

void CriarMapeamentosPlugBoleto() {
    // A second call keeps the lists already loaded, so references handed out earlier remain valid.
    if (mapeamentos())
        return;
    // The lists are filled in a local object and moved into the holder at the end, so an exception
    // on the way leaves the holder empty and not half filled.
    auto m = std::make_unique<TMapeamentos>();
    m->Inclusao = listaInclusao();
    // Only the print type comes from a column; MontarJsonImpressaoPlugBoleto adds the ids itself,
    // outside this list.
    m->Impressao = porColuna({{"TipoImpressao", "TIPO_IMPRESSAO_PLUGBOLETO"}}, TipoCampo::tpInteger);
    m->Cedente = soChaves({{"CedenteRazaoSocial", TipoCampo::tpString},
                           {"CedenteNomeFantasia", TipoCampo::tpString},
                           {"CedenteCPFCNPJ", TipoCampo::tpString},
                           {"CedenteEnderecoLogradouro", TipoCampo::tpString},
                           {"CedenteEnderecoNumero", TipoCampo::tpString},
                           {"CedenteEnderecoComplemento", TipoCampo::tpString},
                           {"CedenteEnderecoBairro", TipoCampo::tpString},
                           {"CedenteEnderecoCEP", TipoCampo::tpString},
                           {"CedenteEnderecoCidadeIBGE", TipoCampo::tpString},
                           {"CedenteTelefone", TipoCampo::tpString},
                           {"CedenteEmail", TipoCampo::tpString}});
    m->Conta = soChaves({{"ContaCodigoBanco", TipoCampo::tpString},
                         {"ContaAgencia", TipoCampo::tpString},
                         {"ContaAgenciaDV", TipoCampo::tpString},
                         {"ContaNumero", TipoCampo::tpString},
                         {"ContaNumeroDV", TipoCampo::tpString},
                         {"ContaTipo", TipoCampo::tpString},
                         {"ContaCodigoBeneficiario", TipoCampo::tpString},
                         {"ContaCodigoEmpresa", TipoCampo::tpString},
                         {"ContaValidacaoAtiva", TipoCampo::tpBoolean},
                         {"ContaImpressaoAtualizada", TipoCampo::tpBoolean}});
    m->Convenio = soChaves({{"ConvenioNumero", TipoCampo::tpString},
                            {"ConvenioDescricao", TipoCampo::tpString},
                            {"ConvenioCarteira", TipoCampo::tpString},
                            {"ConvenioEspecie", TipoCampo::tpString},
                            {"ConvenioPadraoCNAB", TipoCampo::tpString},
                            {"ConvenioReiniciarDiariamente", TipoCampo::tpBoolean},
                            {"ConvenioNumeroRemessa", TipoCampo::tpString},
                            {"ConvenioUtilizaVan", TipoCampo::tpBoolean},
                            {"Conta", TipoCampo::tpInteger},
                            {"ConvenioDensidaDeRemessa", TipoCampo::tpInteger},
                            {"ConvenioApiId", TipoCampo::tpString},
                            {"ConvenioApiKey", TipoCampo::tpString},
                            {"ConvenioApiSecret", TipoCampo::tpString},
                            {"ConvenioEstacao", TipoCampo::tpString},
                            {"ConvenioNossoNumeroBanco", TipoCampo::tpBoolean}});
    mapeamentos() = std::move(m);
}

// References obtained from the accessors dangle after this. ReleaseSlipServiceClasses therefore
// withdraws the registered callbacks first, and only then releases the lists.
void LiberarMapeamentosPlugBoleto() {
    mapeamentos().reset();
}

std::vector<std::string> MensagensBoleto(db::TDataSet& Titulos, db::TDataSet* Observacao) {
    std::string observacao;
    if (Observacao) {
        // Closed and opened again on each call, so the text is fetched anew for the current title
        // and not left over from the one before.
        Observacao->Close();
        Observacao->Open();
        if (!Observacao->IsEmpty())
            observacao = Observacao->FieldByName("OBSERVACAO_BOLETO")->AsString();
    }
    // Tags are filled even when there is no observation; the text is then simply empty before
    // substitution, and the test below decides whether messages are made.
    const TLinhaBoleto titulo = LinhaDoDataSet(Titulos);
    const std::string texto =
        SubstituirTagsObservacao(observacao, 1, 0, titulo,
                                 ConsultasTagsDoTitulo(titulo.Numero("SEQUENCIAL_TITULO_RECEBER")), 6)
            .Texto;
    std::vector<std::string> mensagens;
    if (rtl::Trim(texto).empty())
        return mensagens;
    // Accents go after the split, so the cut points are found on the text as it was written. Empty
    // parts are kept here because their position gives the message its number.
    for (const std::string& parte : DividirObservacao(texto))
        mensagens.push_back(TFMXUtils::RemoveAcento(parte));
    return mensagens;
}

std::string MontarJsonBoletosPlugBoleto(db::TDataSet* Titulos, const TListaMapeamento& Mapeamento,
                                        db::TDataSet* Observacao) {
    if (!Titulos)
        return "";
    JsonOrdenado lista = JsonOrdenado::array();
    // Starts from the first row wherever the cursor stood and leaves it at the end, so a caller
    // that goes on to use the rows must call First again. A dataset without rows gives "[]".
    for (Titulos->First(); !Titulos->Eof(); Titulos->Next()) {
        JsonOrdenado objeto = JsonOrdenado::object();
        preencher(objeto, Mapeamento, *Titulos, false);
        const auto mensagens = MensagensBoleto(*Titulos, Observacao);
        // An empty part is skipped but still counts: with text in parts 1 and 3 only, the object
        // gets TituloMensagem01 and TituloMensagem03. The fixed zero in the name suits numbers up
        // to 9.
        for (size_t i = 0; i < mensagens.size(); ++i)
            if (!mensagens[i].empty())
                objeto["TituloMensagem0" + std::to_string(i + 1)] = mensagens[i];
        lista.push_back(std::move(objeto));
    }
    // The JSON writer raises on text that is not valid UTF-8, so one bad column value stops the
    // whole batch from being built.
    return lista.dump();
}

std::string MontarJsonImpressaoPlugBoleto(db::TDataSet& Titulos, const TListaMapeamento& Mapeamento,
                                          const std::vector<std::string>& IdsIntegracao) {
    JsonOrdenado objeto = JsonOrdenado::object();
    preencher(objeto, Mapeamento, Titulos, true);
    JsonOrdenado boletos = JsonOrdenado::array();
    for (const auto& id : IdsIntegracao)
        boletos.push_back(idJson(id));
    // Added after the mapped fields and present even without ids, as an empty array.
    objeto["Boletos"] = std::move(boletos);
    return objeto.dump();
}
