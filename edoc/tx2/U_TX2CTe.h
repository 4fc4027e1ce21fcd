#pragma once
// The CT-e TX2 builder of the in-process manager: one block per header, carried document, component,
// cargo quantity, insurance, previous document, multimodal reference, complement, toll voucher, vehicle,
// driver and free observation, each between its include and save commands; the copy of the text kept on the
// CT-e.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/tx2/U_TX2CTeLote.h"
#include "edoc/tx2/U_ValidacaoCTe.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"

class TTX2CTe : public rtl::TComponent {
public:
    explicit TTX2CTe(rtl::TComponent* owner);
    ~TTX2CTe() override;
    std::string ClassName() const override { return "TTX2CTe"; }

    // The window's company parameters; reopened when closed. Without them no hash goes.
    db::TDataSet* Q_Parametros = nullptr;

    // Q_TagsCTe and Q_TagsCTeVeiculos read one CT-e for its pre-send checks; the others read a lot.
    db::TQuery *Qr_ReformaTributariaAtivaCTE, *Q_TagsCTe, *Q_TagsCTeInfNFe, *Q_TagsCTeInfOutros,
        *Q_TagsCTeCompPrest, *Q_TagsCTeCarga, *Q_TagsCTeSeguro, *Q_CTeDocAnteriores, *Q_TagsCTeComplemento,
        *Q_TagsCTeComplementoCompPrest, *Q_TagsCTeValePedagio, *Q_TagsCTeVeiculos, *Q_TagsCTeMotoristas;

    // Fills the record's CTe list (which the caller frees) and its access key, and stores the text on
    // the CT-e.
    void gerarTX2CTe(TCTe& cte);

    // The CT-e of a send about to be built: until encerrarLoteTX2, their builds take what each table gives
    // them from one read for the whole lot, made at the first of them. Any other CT-e is a lot of its own.
    void iniciarLoteTX2(const std::vector<int32_t>& ctes);
    void encerrarLoteTX2();
    // The send has recorded the CT-e's form of issue: when the open lot read it before, its build reads
    // those fields again.
    void registrarFormaEmissaoTX2(int32_t id_cte);

    void gerarTX2CTeInfDoc(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeComp(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeInfQ(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeSeguro(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeDocAnterior(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeMultimodal(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeComplemento(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeCompComp(const ComplementoTX2& complemento, TCTe& cte);
    void gerarTX2CTeValePed(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeVeiculos(TCTe& cte, const CTeDoLoteTX2& dados);
    void gerarTX2CTeMotoristas(TCTe& cte, const CTeDoLoteTX2& dados);

    // The pre-send field checks over the CT-e's vehicle and header rows; `identificacao` names it.
    bool validarCamposCTe(const std::string& identificacao, double id_cte, const TEscreveLog& exibirLog);
    // Set by the server road: the TX2 then ends with the parties' invoice e-mails ("emaildestinatario="),
    // and a party without one is reported through it.
    TEscreveLog destinatariosEmail;
    void montarEmailDestinatariosCTe(TCTe& cte, const CTeDoLoteTX2& dados);
    db::TQuery* Q_EnvEmail = nullptr;

private:
    using TextoLote = std::string (*)(const std::string& ctes);
    // A lot query: its text by the places of its lot, and the parameters of the places it was last given.
    struct ConsultaLote {
        TextoLote texto;
        std::vector<db::TParam*> lugares;
    };
    // A header field: the start of its line, and whether a build may read it again (CabecalhoEnvio).
    struct CampoCabecalho {
        std::string inicio; // "NAME="
        bool doEnvio = false;
    };
    LoteTX2CTe& loteDoCTe(int32_t id_cte, std::unique_ptr<LoteTX2CTe>& avulso);
    void lerLote(LoteTX2CTe& lote);
    void lerCSRT(LoteTX2CTe& lote);
    void lerEmails(LoteTX2CTe& lote);
    void defineLote(db::TQuery& q, const std::vector<int32_t>& ctes);
    std::string hashResponsavel(const TCTe& cte, LoteTX2CTe& lote);
    void gerarTX2CTeCabecalho(TCTe& cte, LoteTX2CTe& lote, const std::string& hash);
    db::TQuery* cabecalhoLote_ = nullptr;
    db::TQuery* envio_ = nullptr;
    db::TQuery* veiculosLote_ = nullptr;
    db::TQuery* csrt_ = nullptr;
    db::TQuery* gravacao_ = nullptr;
    std::map<const db::TQuery*, ConsultaLote> consultasLote_;
    std::vector<CampoCabecalho> camposCabecalho_; // the header's fields in their order
    std::unique_ptr<LoteTX2CTe> lote_;
};

// A send's lot, open on the builder while the send builds the CT-e of `ctes` (by ID_CTE).
class TLoteAbertoTX2CTe {
public:
    TLoteAbertoTX2CTe(TTX2CTe& tx2, db::TDataSet& ctes);
    ~TLoteAbertoTX2CTe() { tx2_.encerrarLoteTX2(); }
    TLoteAbertoTX2CTe(const TLoteAbertoTX2CTe&) = delete;
    TLoteAbertoTX2CTe& operator=(const TLoteAbertoTX2CTe&) = delete;

private:
    TTX2CTe& tx2_;
};

// Stores the text of the record's TX2 list on the CT-e; an error is ignored (the text is a copy for
// support).
void gravarTX2CTe(const TCTe& cte);
// The same through `gravacao`, a query of GravaTX2CTe that a builder keeps prepared for its lot.
void gravarTX2CTe(const TCTe& cte, db::TQuery& gravacao);
// The TX2 text of a CT-e (:arquivo_tx2, :id_cte).
inline constexpr const char* GravaTX2CTe =
    "UPDATE DURNA_FIS.CTE SET ARQUIVO_TX2 = :arquivo_tx2 WHERE ID_CTE = :id_cte";
