#include "slips/service/U_MapeamentoPlugBoleto.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "platform/db/DB.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/service/U_FMXUtils.h"
#include "slips/window/U_MapeamentoBoleto.h"
#include "slips/window/U_TagsObservacao.h"

using Json = nlohmann::ordered_json;
using T = TJSONTipoCampo;

namespace {

struct TMapeamentos {
    TListaMapeamento Inclusao, Impressao, Cedente, Conta, Convenio;
};
std::unique_ptr<TMapeamentos>& mapeamentos() {
    static std::unique_ptr<TMapeamentos> m;
    return m;
}

const TMapeamentos& carregados() {
    if (!mapeamentos())
        throw rtl::Exception("slip service mappings used before the module loaded");
    return *mapeamentos();
}

TListaMapeamento porColuna(std::initializer_list<std::pair<const char*, const char*>> campos, T tipo) {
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
TListaMapeamento soChaves(std::initializer_list<std::pair<const char*, T>> campos) {
    TListaMapeamento lista;
    for (const auto& [api, tipo] : campos)
        lista.push_back({api, TDeDadosParaJSON("", tipo, "")});
    return lista;
}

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
                                   T::tpString);
    acrescentar(l, porColuna({{"TituloValor", "VALOR"}}, T::tpMoney));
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
                             T::tpString));
    acrescentar(l, porColuna({{"hibrido", "hibrido"}}, T::tpBoolean));
    return l;
}

bool colunaReal(db::TFieldType t) {
    return t == db::ftFloat || t == db::ftCurrency || t == db::ftBCD || t == db::ftFMTBcd;
}
bool colunaInteira(db::TFieldType t) {
    return t == db::ftSmallint || t == db::ftInteger || t == db::ftWord || t == db::ftLargeint ||
           t == db::ftAutoInc;
}

Json dataJson(const db::TField& f, const char* formato) {
    if (rtl::Trim(f.AsString()).empty())
        return nullptr;
    return rtl::FormatDateTime(formato, f.AsDateTime());
}

// A field's value under its kind; false when the field is left out.
bool valorCampo(const TDeDadosParaJSON& m, db::TDataSet& d, bool impressao, Json& valor) {
    const db::TField* f = m.NomeColunaDataSet().empty() ? nullptr : d.FindField(m.NomeColunaDataSet());
    switch (m.TipoDoCampoJSON()) {
    case T::tpString:
        valor = !f          ? ""
                : impressao ? f->AsString()
                            : rtl::StringReplace(f->AsString(), "Á", "A", {rtl::rfReplaceAll});
        return true;
    case T::tpNumeric:
        if (!f) {
            valor = 0;
            return true;
        }
        if (colunaReal(f->DataType())) {
            valor = impressao ? Json(f->AsFloat()) : Json(f->AsString());
            return true;
        }
        if (colunaInteira(f->DataType())) {
            valor = f->AsInteger();
            return true;
        }
        return false;
    case T::tpInteger:
        valor = f ? f->AsInteger() : 0;
        return true;
    case T::tpBoolean:
        valor = f ? f->AsBoolean() : false;
        return true;
    case T::tpDate:
        valor = f ? dataJson(*f, "dd-mm-yyyy") : Json(nullptr);
        return true;
    case T::tpDateTime:
        valor = f ? dataJson(*f, impressao ? "dd-mm-yyyy\"T\"hh:nn:ss:zzz" : "dd-mm-yyyy\"T\"hh:nn:ss.zzz")
                  : Json(nullptr);
        return true;
    case T::tpMoney:
        if (impressao)
            return false;
        if (!f) {
            valor = 0;
            return true;
        }
        if (!colunaReal(f->DataType()))
            return false;
        valor = rtl::FormatFloat("#,##0.00", f->AsFloat());
        return true;
    }
    return false;
}

void preencher(Json& objeto, const TListaMapeamento& lista, db::TDataSet& d, bool impressao) {
    for (const auto& item : lista) {
        Json valor;
        if (valorCampo(item.Mapeamento, d, impressao, valor))
            objeto[item.Mapeamento.NomeColunaAPI()] = std::move(valor);
    }
}

// An id that is a plain number travels as a number, as the service gave it; any other as a string.
Json idJson(const std::string& id) {
    const bool numero =
        !id.empty() && id.size() <= 15 && id.find_first_not_of("0123456789") == std::string::npos;
    return numero ? Json(std::stoll(id)) : Json(id);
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
    if (mapeamentos())
        return;
    auto m = std::make_unique<TMapeamentos>();
    m->Inclusao = listaInclusao();
    m->Impressao = porColuna({{"TipoImpressao", "TIPO_IMPRESSAO_PLUGBOLETO"}}, T::tpInteger);
    m->Cedente = soChaves({{"CedenteRazaoSocial", T::tpString},
                           {"CedenteNomeFantasia", T::tpString},
                           {"CedenteCPFCNPJ", T::tpString},
                           {"CedenteEnderecoLogradouro", T::tpString},
                           {"CedenteEnderecoNumero", T::tpString},
                           {"CedenteEnderecoComplemento", T::tpString},
                           {"CedenteEnderecoBairro", T::tpString},
                           {"CedenteEnderecoCEP", T::tpString},
                           {"CedenteEnderecoCidadeIBGE", T::tpString},
                           {"CedenteTelefone", T::tpString},
                           {"CedenteEmail", T::tpString}});
    m->Conta = soChaves({{"ContaCodigoBanco", T::tpString},
                         {"ContaAgencia", T::tpString},
                         {"ContaAgenciaDV", T::tpString},
                         {"ContaNumero", T::tpString},
                         {"ContaNumeroDV", T::tpString},
                         {"ContaTipo", T::tpString},
                         {"ContaCodigoBeneficiario", T::tpString},
                         {"ContaCodigoEmpresa", T::tpString},
                         {"ContaValidacaoAtiva", T::tpBoolean},
                         {"ContaImpressaoAtualizada", T::tpBoolean}});
    m->Convenio = soChaves({{"ConvenioNumero", T::tpString},
                            {"ConvenioDescricao", T::tpString},
                            {"ConvenioCarteira", T::tpString},
                            {"ConvenioEspecie", T::tpString},
                            {"ConvenioPadraoCNAB", T::tpString},
                            {"ConvenioReiniciarDiariamente", T::tpBoolean},
                            {"ConvenioNumeroRemessa", T::tpString},
                            {"ConvenioUtilizaVan", T::tpBoolean},
                            {"Conta", T::tpInteger},
                            {"ConvenioDensidaDeRemessa", T::tpInteger},
                            {"ConvenioApiId", T::tpString},
                            {"ConvenioApiKey", T::tpString},
                            {"ConvenioApiSecret", T::tpString},
                            {"ConvenioEstacao", T::tpString},
                            {"ConvenioNossoNumeroBanco", T::tpBoolean}});
    mapeamentos() = std::move(m);
}

void LiberarMapeamentosPlugBoleto() {
    mapeamentos().reset();
}

std::vector<std::string> MensagensBoleto(db::TDataSet& Titulos, db::TDataSet* Observacao) {
    std::string observacao;
    if (Observacao) {
        Observacao->Close();
        Observacao->Open();
        if (!Observacao->IsEmpty())
            observacao = Observacao->FieldByName("OBSERVACAO_BOLETO")->AsString();
    }
    const TLinhaBoleto titulo = LinhaDoDataSet(Titulos);
    const std::string texto =
        SubstituirTagsObservacao(observacao, 1, 0, titulo,
                                 ConsultasTagsDoTitulo(titulo.Numero("SEQUENCIAL_TITULO_RECEBER")), 6)
            .Texto;
    std::vector<std::string> mensagens;
    if (rtl::Trim(texto).empty())
        return mensagens;
    for (const std::string& parte : DividirObservacao(texto))
        mensagens.push_back(TFMXUtils::RemoveAcento(parte));
    return mensagens;
}

std::string MontarJsonBoletosPlugBoleto(db::TDataSet* Titulos, const TListaMapeamento& Mapeamento,
                                        db::TDataSet* Observacao) {
    if (!Titulos)
        return "";
    Json lista = Json::array();
    for (Titulos->First(); !Titulos->Eof(); Titulos->Next()) {
        Json objeto = Json::object();
        preencher(objeto, Mapeamento, *Titulos, false);
        const auto mensagens = MensagensBoleto(*Titulos, Observacao);
        for (size_t i = 0; i < mensagens.size(); ++i)
            if (!mensagens[i].empty())
                objeto["TituloMensagem0" + std::to_string(i + 1)] = mensagens[i];
        lista.push_back(std::move(objeto));
    }
    return lista.dump();
}

std::string MontarJsonImpressaoPlugBoleto(db::TDataSet& Titulos, const TListaMapeamento& Mapeamento,
                                          const std::vector<std::string>& IdsIntegracao) {
    Json objeto = Json::object();
    preencher(objeto, Mapeamento, Titulos, true);
    Json boletos = Json::array();
    for (const auto& id : IdsIntegracao)
        boletos.push_back(idJson(id));
    objeto["Boletos"] = std::move(boletos);
    return objeto.dump();
}
