#pragma once
// The voiding of a range of NF-e or NFS-e numbers of the current company: through the document-manager
// server (every NFS-e, and the NF-e of an "M" company) or through the in-process manager's NF-e component,
// each voiding kept with its protocol.
#include <string>

#include "edoc/JanelasAuxiliares.h"
#include "forms/edoc/aux/U_Inutilizacao_eDoc.dfm.h"
#include "frame/C_DetailGrid5.h"

class TManagerAPI;

class TF_Inutilizacao_eDoc : public TF_DetailGrid5, public TF_Inutilizacao_eDoc_Components {
public:
    // `nativo`: the open in-process manager, null when there is none.
    TF_Inutilizacao_eDoc(rtl::TComponent* AOwner, IGerenciadorInutilizacao* nativo);
    std::string ClassName() const override { return "TF_Inutilizacao_eDoc"; }

    // 1 NFS-e, 0 NF-e; kept for the module until the next call.
    static void setarTipoInutilizacao(double pnota_servico_eletronica);
    static double tipoInutilizacao();
    static void setarProtocolo(const std::string& numero_protocolo);
    static void setarRetorno(const std::string& retorno_edoc);

    void FormShow(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void Q_inutilizacaoEdocNewRecord(db::TDataSet* DataSet);
    void cbOperacaoKeyPress(rtl::TObject* Sender, char32_t& Key);
    void cbOperacaoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    std::string ServerURL;

private:
    void reabrir();
    void gravar(const std::string& protocolo, const std::string& xml);
    IGerenciadorInutilizacao* nativo_;
    TManagerAPI* api_;
};
