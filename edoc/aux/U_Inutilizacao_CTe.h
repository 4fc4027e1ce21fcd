#pragma once
// The voiding of a range of CT-e numbers of an emitting carrier through the document-manager server, for a
// company the user chooses; each voiding kept with its company, carrier and protocol.
#include <string>
#include <vector>

#include "forms/edoc/aux/U_Inutilizacao_CTe.dfm.h"
#include "frame/C_DetailGrid5.h"
#include "frame/NumEdit.h"

class TManagerAPI;

class TF_Inutilizacao_CTe : public TF_DetailGrid5, public TF_Inutilizacao_CTe_Components {
public:
    explicit TF_Inutilizacao_CTe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Inutilizacao_CTe"; }

    void fncSetEmitente(double pEmitente);
    void gerenciaChamadaInutilizacao(double id_entidade, double codigoEmpresa);
    static void setarProtocolo(const std::string& numero_protocolo);
    static void setarRetorno(const std::string& retorno_edoc);

    void FormShow(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void Q_inutilizacaoCTeNewRecord(db::TDataSet* DataSet);
    void cbEmpresaCloseUp(rtl::TObject* Sender);
    void sbEmitenteClick(rtl::TObject* Sender);
    void edtEmitenteExit(rtl::TObject* Sender);
    void edtEmitenteKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    // The company chosen in the drop-down; 0 when none.
    double empresaSelecionada() const;
    void selecionarEmpresa(double codigo);

    double vEmitente = 0;
    std::string ServerURL;

private:
    void emitentePadrao();
    void reabrirLista();
    void novaLinha();
    std::vector<double> empresas_;
    // The default carrier of the chosen company, shared as the module keeps it.
    static double& emitentePadraoEmpresa();
    TManagerAPI* api_;
};

extern TF_Inutilizacao_CTe* F_Inutilizacao_CTe;
