#pragma once
// The CT-e TX2 builder of the in-process manager: one block per header, carried document, component,
// cargo quantity, insurance, previous document, multimodal reference, complement, toll voucher, vehicle,
// driver and free observation, each between its include and save commands; the copy of the text kept on the
// CT-e.
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/tx2/U_ValidacaoCTe.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"

class TTX2CTe : public rtl::TComponent {
public:
    explicit TTX2CTe(rtl::TComponent* owner);
    std::string ClassName() const override { return "TTX2CTe"; }

    // The window's company parameters; reopened when closed. Without them no hash goes.
    db::TDataSet* Q_Parametros = nullptr;

    db::TQuery *Qr_ReformaTributariaAtivaCTE, *Q_TagsCTe, *Q_TagsCTeInfNFe, *Q_TagsCTeInfOutros,
        *Q_TagsCTeCompPrest, *Q_TagsCTeCarga, *Q_TagsCTeSeguro, *Q_CTeDocAnteeriorEmissor, *Q_CteDocAnterior,
        *Q_TagsCTeDocMultimodal, *Q_TagsCTeComplemento, *Q_TagsCTeComplementoCompPrest, *Q_TagsCTeValePedagio,
        *Q_TagsCTeVeiculos, *Q_TagsCTeMotoristas;

    // Fills the record's CTe list (which the caller frees) and its access key, and stores the text on
    // the CT-e.
    void gerarTX2CTe(TCTe& cte);
    void gerarTX2CTeInfDoc(TCTe& cte);
    void gerarTX2CTeComp(TCTe& cte);
    void gerarTX2CTeInfQ(TCTe& cte);
    void gerarTX2CTeSeguro(TCTe& cte);
    void gerarTX2CTeDocAnterior(TCTe& cte);
    void gerarTX2CTeMultimodal(TCTe& cte);
    void gerarTX2CTeComplemento(TCTe& cte);
    void gerarTX2CTeCompComp(int32_t id_cte_complemento, TCTe& cte);
    void gerarTX2CTeValePed(TCTe& cte);
    void gerarTX2CTeVeiculos(TCTe& cte);
    void gerarTX2CTeMotoristas(TCTe& cte);

    // The pre-send field checks over the CT-e's vehicle and header rows; `identificacao` names it.
    bool validarCamposCTe(const std::string& identificacao, double id_cte, const TEscreveLog& exibirLog);
    // Set by the server road: the TX2 then ends with the parties' invoice e-mails ("emaildestinatario="),
    // and a party without one is reported through it.
    TEscreveLog destinatariosEmail;
    void montarEmailDestinatariosCTe(TCTe& cte);
    db::TQuery* Q_EnvEmail = nullptr;

private:
    std::string hashResponsavel(const TCTe& cte);
    db::TQuery* csrt_ = nullptr;
    db::TQuery* gravacao_ = nullptr;
};

// Stores the text of the record's TX2 list on the CT-e; an error is ignored (the text is a copy for
// support).
void gravarTX2CTe(const TCTe& cte);
// The same through `gravacao`, a query of GravaTX2CTe that a builder keeps prepared for its lot.
void gravarTX2CTe(const TCTe& cte, db::TQuery& gravacao);
// The TX2 text of a CT-e (:arquivo_tx2, :id_cte).
inline constexpr const char* GravaTX2CTe =
    "UPDATE DURNA_FIS.CTE SET ARQUIVO_TX2 = :arquivo_tx2 WHERE ID_CTE = :id_cte";
