#pragma once
// TX2 text and the NF-e TX2 builder of both manager windows. The tag queries (Q_Tags…) answer one
// column per TX2 field, named as the field, with the values already as text; the last column of each
// is its key and is never written. `nativo` picks the in-process manager's queries and steps.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/tx2/U_TX2NFeLote.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Graphics.h"

// Appends the current row: one "name=value" line per non-null column but the last, each value with its
// lines trimmed and joined by single blanks.
void adicionarCamposTX2(rtl::TStrings& lista, const db::TDataSet& query);
// A row's field lines as the writer gives them, past its first `inicio` columns and before its last
// `chaves` (the keys a lot's rows carry), kept to be added later.
CamposTX2 camposTX2(const db::TDataSet& query, int inicio, int chaves);
void acrescentarCamposTX2(rtl::TStrings& lista, const CamposTX2& campos);
// Opens a query afresh, hands `linha` each row and closes it, also when `linha` raises.
void percorrerTX2(db::TQuery& q, const std::function<void(const db::TDataSet&)>& linha);
// The opening command, the current row's field lines and the closing command.
void adicionarBlocoTX2(rtl::TStrings& lista, const std::string& abre, const db::TDataSet& query,
                       const std::string& fecha);
// A tag query's parameters, each by name.
using TParametrosTX2 = std::vector<std::pair<std::string, rtl::Variant>>;
// Reopens a tag query with its parameters; the caller closes it.
void abrirTagsTX2(db::TSQLDataSet& query, const TParametrosTX2& parametros);

// base64(SHA-1(CSRT + access key)), the technical responsible's hash.
std::string hashCSRT(const std::string& csrt, const std::string& chaveAcesso);

class TTX2NFe : public rtl::TComponent {
public:
    TTX2NFe(rtl::TComponent* owner, bool nativo);
    ~TTX2NFe() override;
    std::string ClassName() const override { return "TTX2NFe"; }

    const bool nativo;

    // Values of the window: the environment label, the company parameters (open), the emission mode and
    // reason, the server window's printer choice, the environment of the service when the label is
    // empty, and the log box.
    std::string lblAmbiente;
    db::TDataSet* Q_Parametros = nullptr;
    TFormaEmissao formaEmissaoSelecionada{1, "Normal", ""};
    std::string motivoContingenciaSelecionado;
    bool impressoraPadraoEdocSelecionada = true;
    std::function<std::string()> ambienteServico;
    std::function<void(const std::string&, vcl::TColor)> exibirLog;

    db::TQuery *Q_ParametrosVendas, *Q_UsuarioPreferencias, *Q_ExisteCST, *Qr_ReformaTributariaAtiva,
        *Q_TagsNFe, *Q_TagsNFeItem, *Q_TagsNFeItemDIAdicoes, *Q_TagsNFeItemCredPresumido,
        *Q_TagsNFeItemExportacao, *Q_TagsNFeItemIndicadorOrigemCombustivel, *Q_TagsNfeItemRastro,
        *Q_TagsNFeItemDfeRef, *Q_NFeTagsGTA, *Q_TagsNFeFatura, *Q_TagsNFeDuplicatas, *Q_TagsNFeExportacao,
        *Q_ObsCont, *Q_TagsNFeAutorizaXML, *Q_TagsNFePagamentoCartao, *Q_ParteNFe, *Q_Parte_YB;
    // The reference groups' queries, in process only: the server copy reads them all in one statement.
    db::TQuery *Q_TagsNFeRefComplementoEntrada = nullptr, *Q_nfRef_Exportacao_indireta = nullptr,
               *Q_TagsNFeRefDevolucao = nullptr, *Q_TagsNFeRefEntradaDocumentos = nullptr,
               *Q_TagsNFeRefSaidaDocumentos = nullptr, *Q_TagsNFeRefECF = nullptr,
               *Q_TagsNFeRefCupom = nullptr, *Q_TagsNFeRefNotasProdutor = nullptr,
               *Q_TagsNFeRefDevolucaoExportIndireta = nullptr;

    void gerarTX2NFe(TNFe& nota);
    void gravarTX2NFe(const TNFe& nota);
    void aplicarFormaEmissaoNFe(TNFe& nota);
    void validarRegraTransportadora(int32_t id_nota);
    void validarCategoriaNotaEntrada(int tpNF, int32_t id_nota);
    void validarSeriePessoaFisica(int serie, bool pessoaFisica);
    // Server window: "NumLote=" and the next lot number, which it answers.
    double adicionarNumeroLoteTX2(rtl::TStrings& lista);

    // The notes of a lot about to be built: until encerrarLoteTX2, their builds take what each table gives
    // them from one read for the whole lot, made at the first of them. Any other note is a lot of its own.
    void iniciarLoteTX2(const std::vector<int32_t>& notas);
    void encerrarLoteTX2();

    void gerarTX2ItensNFe(TNFe& nota, const LoteTX2NFe& lote);
    void gerarTX2NotasReferenciadas(TNFe& nota, const NotaDoLoteTX2& dados);
    void gerarTX2Cobranca(TNFe& nota, const NotaDoLoteTX2& dados);
    void gerarTX2Exportacao(TNFe& nota, const NotaDoLoteTX2& dados);
    void gerarTX2ObsCont(TNFe& nota, const NotaDoLoteTX2& dados);
    void gerarTX2AutXml(TNFe& nota, const NotaDoLoteTX2& dados);
    void gerarTX2PagamentoNFe(TNFe& nota, LoteTX2NFe& lote, const std::string& ambienteTexto,
                              const std::string& letra);
    void gerarTX2GTA(TNFe& nota, const NotaDoLoteTX2& dados);
    void gerarTX2DFeReferenciadoItem(TNFe& nota, double id_item_nota);

private:
    std::string ambiente() const; // "P" or "H"
    // The environment the payments are checked for: the label, else the service's, else "P".
    std::string textoAmbiente() const;
    std::string impressoraEdoc();
    void log(const std::string& texto, vcl::TColor cor = vcl::clBlack) const;
    LoteTX2NFe& loteDaNota(int32_t id_nota, const std::string& letra, std::unique_ptr<LoteTX2NFe>& avulso);
    void lerLote(LoteTX2NFe& lote, const std::string& letra);
    rtl::TDateTime vigenciaIntermediador(LoteTX2NFe& lote, const NotaDoLoteTX2& dados,
                                         const std::string& letra);
    void checaMeioPagamento(const std::vector<PagamentoTX2>& pagamentos, rtl::TDateTime vigencia,
                            const std::string& ambienteTexto, int32_t id_nota);
    db::TQuery* csrt_ = nullptr;
    db::TQuery* gravacao_ = nullptr;
    db::TQuery* notasLote_ = nullptr;
    db::TQuery* credPresumido_ = nullptr;
    std::vector<db::TQuery*> referencias_; // in process, in their order
    db::TQuery* referenciasLote_ = nullptr;
    // The queries read once a lot, with the texts that take the lot's notes.
    std::vector<std::pair<db::TQuery*, std::function<std::string(const std::string&)>>> textosLote_;
    std::unique_ptr<LoteTX2NFe> lote_;
};

// A send's lot, open on the builder while the send builds the notes of `notas` (by ID_NOTA_FISCAL).
class TLoteAbertoTX2NFe {
public:
    TLoteAbertoTX2NFe(TTX2NFe& tx2, db::TDataSet& notas);
    ~TLoteAbertoTX2NFe() { tx2_.encerrarLoteTX2(); }
    TLoteAbertoTX2NFe(const TLoteAbertoTX2NFe&) = delete;
    TLoteAbertoTX2NFe& operator=(const TLoteAbertoTX2NFe&) = delete;

private:
    TTX2NFe& tx2_;
};

namespace TextosTX2 {
inline constexpr const char* kChaveNaoGerada = "Atenção! A Chave de acesso não foi gerada corretamente!";
inline constexpr const char* kValidacao = "Problemas na Validação";
inline constexpr const char* kCategoria =
    "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
    "Categoria da Nota!";
inline constexpr const char* kValidandoCategoria = "Validando Categoria da Nota de Entrada";
inline constexpr const char* kCategoriaValidada = "Categoria da Nota de Entrada Validada!!";
inline constexpr const char* kMeioPagamento =
    "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ";
inline constexpr const char* kEmailFaturamento =
    "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"";
} // namespace TextosTX2
