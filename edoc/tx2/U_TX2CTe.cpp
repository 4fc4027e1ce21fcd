#include "edoc/tx2/U_TX2CTe.h"

#include <algorithm>

#include "edoc/tx2/TagsCTeSQL.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Every row of the CT-e's query as one block.
void Blocos(TCTe& cte, db::TQuery& q, const char* abre, const char* fecha) {
    rtl::ScopeExit fechaQuery([&] { q.Close(); });
    abrirTagsTX2(q, {{"id_cte", cte.id_cte}});
    for (q.First(); !q.Eof(); q.Next())
        adicionarBlocoTX2(*cte.CTe, abre, q, fecha);
}

// Vehicles and drivers: a row with a free-observation field goes as an observation block.
void BlocosOuObservacao(TCTe& cte, db::TQuery& q, const char* abre, const char* fecha) {
    rtl::ScopeExit fechaQuery([&] { q.Close(); });
    abrirTagsTX2(q, {{"id_cte", cte.id_cte}});
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName("xCampo_89")->IsNull())
            adicionarBlocoTX2(*cte.CTe, abre, q, fecha);
        else
            adicionarBlocoTX2(*cte.CTe, "incluirObsCont", q, "salvarObsCont");
    }
}

} // namespace

TTX2CTe::TTX2CTe(rtl::TComponent* owner) : rtl::TComponent(owner) {
    auto cria = [this](const char* nome, const std::string& sql) {
        auto* q = rtl::NewOwned<db::TQuery>(this);
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
        // One line a query: a dataset rebuilds its text from the lines on every open, and the header's
        // hundreds of fields would each be a line.
        std::string linha = sql;
        std::replace(linha.begin(), linha.end(), '\n', ' ');
        q->SQL().SetText(linha);
        return q;
    };
    Qr_ReformaTributariaAtivaCTE = cria(
        "Qr_ReformaTributariaAtivaCTE",
        "SELECT DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA_CTE(TRUNC(C.DATA_EMISSAO))"
        " TRIBUTARIA_ATIVA FROM DURNA_FIS.CTE C WHERE C.ID_CTE = :id_cte");
    Q_TagsCTe = cria("Q_TagsCTe", tagscte::Cabecalho());
    Q_TagsCTeInfNFe = cria("Q_TagsCTeInfNFe", tagscte::DocumentosNFe());
    Q_TagsCTeInfOutros = cria("Q_TagsCTeInfOutros", tagscte::DocumentosOutros());
    Q_TagsCTeCompPrest = cria("Q_TagsCTeCompPrest", tagscte::Componentes());
    Q_TagsCTeCarga = cria("Q_TagsCTeCarga", tagscte::Carga());
    Q_TagsCTeSeguro = cria("Q_TagsCTeSeguro", tagscte::Seguro());
    Q_CTeDocAnteeriorEmissor = cria("Q_CTeDocAnteeriorEmissor", tagscte::DocAnteriorEmissor());
    Q_CteDocAnterior = cria("Q_CteDocAnterior", tagscte::DocAnterior());
    Q_TagsCTeDocMultimodal = cria("Q_TagsCTeDocMultimodal", tagscte::DocMultimodal());
    Q_TagsCTeComplemento = cria("Q_TagsCTeComplemento", tagscte::Complemento());
    Q_TagsCTeComplementoCompPrest = cria("Q_TagsCTeComplementoCompPrest", tagscte::ComplementoComponentes());
    Q_TagsCTeValePedagio = cria("Q_TagsCTeValePedagio", tagscte::ValePedagio());
    Q_TagsCTeVeiculos = cria("Q_TagsCTeVeiculos", tagscte::Veiculos());
    Q_TagsCTeMotoristas = cria("Q_TagsCTeMotoristas", tagscte::Motoristas());
    // The CSRT stays out of the window's parameter query: it is read only to form the hash.
    Q_EnvEmail = cria("Q_EnvEmail", tagscte::EmailDestinatarios());
    // The text is stored on each CT-e of a lot: its statement is kept prepared.
    gravacao_ = cria("Q_GravaTX2CTe", GravaTX2CTe);
    csrt_ = cria("Q_CSRTCTe", "SELECT P.CSRT_RESP_TECNICO, C.CHAVE_ACESSO FROM DURNA_FIS.CTE C"
                              " JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
                              " WHERE C.ID_CTE = :id_cte");
}

// The hash covers the CT-e's own key: the record's, else the one stored on the CT-e.
std::string TTX2CTe::hashResponsavel(const TCTe& cte) {
    if (!Q_Parametros)
        return {};
    if (!Q_Parametros->Active())
        Q_Parametros->Open();
    if (Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value().AsInteger(0) != 1)
        return {};
    rtl::ScopeExit fecha([&] { csrt_->Close(); });
    abrirTagsTX2(*csrt_, {{"id_cte", cte.id_cte}});
    if (csrt_->IsEmpty())
        return {};
    const std::string chave = rtl::Trim(cte.chave_acesso).empty()
                                  ? csrt_->FieldByName("CHAVE_ACESSO")->AsString()
                                  : cte.chave_acesso;
    const std::string csrt = csrt_->FieldByName("CSRT_RESP_TECNICO")->AsString();
    if (rtl::Trim(chave).empty() || csrt.empty())
        return {};
    return hashCSRT(csrt, chave);
}

void TTX2CTe::gerarTX2CTe(TCTe& cte) {
    cte.CTe = new rtl::TStringList(); // the caller owns and frees it
    const std::string hash = hashResponsavel(cte);
    int reforma = 0;
    try {
        rtl::ScopeExit fecha([&] { Qr_ReformaTributariaAtivaCTE->Close(); });
        abrirTagsTX2(*Qr_ReformaTributariaAtivaCTE, {{"id_cte", cte.id_cte}});
        if (!Qr_ReformaTributariaAtivaCTE->IsEmpty())
            reforma = static_cast<int>(
                Qr_ReformaTributariaAtivaCTE->FieldByName("TRIBUTARIA_ATIVA")->Value().AsInteger(0));
    } catch (const std::exception&) {
        reforma = 0; // without the switch the reform's fields stay out
    }
    {
        rtl::ScopeExit fecha([&] { Q_TagsCTe->Close(); });
        Q_TagsCTe->Close();
        Q_TagsCTe->ParamByName("id_cte").SetAsInteger(cte.id_cte);
        Q_TagsCTe->ParamByName("hashCSRT").SetValue(hash.empty() ? rtl::Variant() : rtl::Variant(hash));
        Q_TagsCTe->ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetAsInteger(reforma);
        Q_TagsCTe->Open();
        cte.chave_acesso = rtl::Copy(Q_TagsCTe->FieldByName("ID_3")->AsString(), 4, 44);
        if (rtl::Trim(cte.chave_acesso).empty())
            throw rtl::Exception(TextosTX2::kChaveNaoGerada);
        adicionarBlocoTX2(*cte.CTe, "incluirCTe", *Q_TagsCTe, "salvarCTe");
        gerarTX2CTeInfDoc(cte);
        gerarTX2CTeComp(cte);
        gerarTX2CTeInfQ(cte);
        gerarTX2CTeSeguro(cte);
        gerarTX2CTeDocAnterior(cte);
        gerarTX2CTeMultimodal(cte);
        gerarTX2CTeComplemento(cte);
        gerarTX2CTeValePed(cte);
        gerarTX2CTeVeiculos(cte);
        gerarTX2CTeMotoristas(cte);
        if (destinatariosEmail)
            montarEmailDestinatariosCTe(cte);
    }
    gravarTX2CTe(cte, *gravacao_);
}

bool TTX2CTe::validarCamposCTe(const std::string& identificacao, double id_cte,
                               const TEscreveLog& exibirLog) {
    rtl::ScopeExit fecha([&] {
        Q_TagsCTeVeiculos->Close();
        Q_TagsCTe->Close();
    });
    Q_TagsCTeVeiculos->Close();
    Q_TagsCTeVeiculos->ParamByName("id_cte").SetAsFloat(id_cte);
    Q_TagsCTeVeiculos->Open();
    Q_TagsCTe->Close();
    Q_TagsCTe->ParamByName("id_cte").SetAsFloat(id_cte);
    Q_TagsCTe->ParamByName("hashCSRT").SetValue(rtl::Variant());
    Q_TagsCTe->ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetAsInteger(0);
    Q_TagsCTe->Open();
    return validarTagsCTe(identificacao, *Q_TagsCTeVeiculos, *Q_TagsCTe, exibirLog);
}

void TTX2CTe::montarEmailDestinatariosCTe(TCTe& cte) {
    rtl::ScopeExit fecha([&] { Q_EnvEmail->Close(); });
    abrirTagsTX2(*Q_EnvEmail, {{"id_cte", cte.id_cte}});
    std::string lista;
    for (Q_EnvEmail->First(); !Q_EnvEmail->Eof(); Q_EnvEmail->Next()) {
        const std::string email = rtl::Trim(Q_EnvEmail->FieldByName("EMAIL")->AsString());
        if (!email.empty()) {
            lista += (lista.empty() ? "" : ",") + email;
            continue;
        }
        const std::string entidade = Q_EnvEmail->FieldByName("ENTIDADE")->AsString();
        destinatariosEmail("Email não enviado ao " + entidade, vcl::clRed);
        destinatariosEmail(TextosTX2::kEmailFaturamento, vcl::clRed);
        destinatariosEmail(entidade + ": " + Q_EnvEmail->FieldByName("ID_ENTIDADE")->AsString() + " - " +
                               Q_EnvEmail->FieldByName("NOME")->AsString(),
                           vcl::clRed);
    }
    cte.CTe->Add("emaildestinatario=" + lista);
}

void TTX2CTe::gerarTX2CTeInfDoc(TCTe& cte) {
    {
        rtl::ScopeExit fecha([&] { Q_TagsCTeInfNFe->Close(); });
        abrirTagsTX2(*Q_TagsCTeInfNFe, {{"id_cte", cte.id_cte}});
        for (Q_TagsCTeInfNFe->First(); !Q_TagsCTeInfNFe->Eof(); Q_TagsCTeInfNFe->Next()) {
            if (Q_TagsCTeInfNFe->FieldByName("mod_605")->IsNull())
                adicionarBlocoTX2(*cte.CTe, "incluirInfNFe", *Q_TagsCTeInfNFe, "salvarInfNFe");
            else
                adicionarBlocoTX2(*cte.CTe, "incluirInfNF", *Q_TagsCTeInfNFe, "salvarInfNF");
        }
    }
    Blocos(cte, *Q_TagsCTeInfOutros, "incluirInfOutros", "salvarInfOutros");
}

void TTX2CTe::gerarTX2CTeComp(TCTe& cte) {
    Blocos(cte, *Q_TagsCTeCompPrest, "incluirComp", "salvarComp");
}
void TTX2CTe::gerarTX2CTeInfQ(TCTe& cte) {
    Blocos(cte, *Q_TagsCTeCarga, "incluirinfQ", "salvarinfQ");
}
void TTX2CTe::gerarTX2CTeSeguro(TCTe& cte) {
    Blocos(cte, *Q_TagsCTeSeguro, "incluirseg", "salvarseg");
}

void TTX2CTe::gerarTX2CTeDocAnterior(TCTe& cte) {
    rtl::ScopeExit fecha([&] {
        Q_CTeDocAnteeriorEmissor->Close();
        Q_CteDocAnterior->Close();
    });
    abrirTagsTX2(*Q_CTeDocAnteeriorEmissor, {{"id_cte", cte.id_cte}});
    if (Q_CTeDocAnteeriorEmissor->IsEmpty())
        return;
    Q_CTeDocAnteeriorEmissor->First();
    cte.CTe->Add("incluiremiDocAnt");
    adicionarCamposTX2(*cte.CTe, *Q_CTeDocAnteeriorEmissor);
    abrirTagsTX2(*Q_CteDocAnterior, {{"id_cte", cte.id_cte}});
    for (Q_CteDocAnterior->First(); !Q_CteDocAnterior->Eof(); Q_CteDocAnterior->Next())
        adicionarBlocoTX2(*cte.CTe, "incluiridDocAntEle", *Q_CteDocAnterior, "salvaridDocAntEle");
    cte.CTe->Add("salvaremiDocAnt");
}

void TTX2CTe::gerarTX2CTeMultimodal(TCTe& cte) {
    Blocos(cte, *Q_TagsCTeDocMultimodal, "incluirinfCTeMultimodal", "salvarinfCTeMultimodal");
}

void TTX2CTe::gerarTX2CTeComplemento(TCTe& cte) {
    rtl::ScopeExit fecha([&] { Q_TagsCTeComplemento->Close(); });
    abrirTagsTX2(*Q_TagsCTeComplemento, {{"id_cte", cte.id_cte}});
    for (Q_TagsCTeComplemento->First(); !Q_TagsCTeComplemento->Eof(); Q_TagsCTeComplemento->Next()) {
        adicionarBlocoTX2(*cte.CTe, "incluirinfCTeComp", *Q_TagsCTeComplemento, "salvarinfCTeComp");
        const auto id = static_cast<int32_t>(
            Q_TagsCTeComplemento->FieldByName("ID_CTE_COMPLEMENTO")->Value().AsInteger(0));
        if (id > 0)
            gerarTX2CTeCompComp(id, cte);
    }
}

void TTX2CTe::gerarTX2CTeCompComp(int32_t id_cte_complemento, TCTe& cte) {
    db::TQuery& q = *Q_TagsCTeComplementoCompPrest;
    rtl::ScopeExit fecha([&] { q.Close(); });
    abrirTagsTX2(q, {{"id_cte_complemento", id_cte_complemento}});
    for (q.First(); !q.Eof(); q.Next())
        adicionarBlocoTX2(*cte.CTe, "incluircompComp", q, "salvarcompComp");
}

void TTX2CTe::gerarTX2CTeValePed(TCTe& cte) {
    Blocos(cte, *Q_TagsCTeValePedagio, "incluirvalePed", "salvarvalePed");
}
void TTX2CTe::gerarTX2CTeVeiculos(TCTe& cte) {
    BlocosOuObservacao(cte, *Q_TagsCTeVeiculos, "incluirveic", "salvarveic");
}
void TTX2CTe::gerarTX2CTeMotoristas(TCTe& cte) {
    BlocosOuObservacao(cte, *Q_TagsCTeMotoristas, "incluirmoto", "salvarmoto");
}

void gravarTX2CTe(const TCTe& cte) {
    gravarTX2CTe(cte, *NewQuery({GravaTX2CTe}));
}

void gravarTX2CTe(const TCTe& cte, db::TQuery& gravacao) {
    try {
        gravacao.ParamByName("arquivo_tx2").SetAsMemo(cte.CTe ? cte.CTe->Text() : std::string());
        gravacao.ParamByName("id_cte").SetAsFloat(cte.id_cte);
        gravacao.ExecSQL();
    } catch (const std::exception&) {
        // the send goes on without the copy
    }
    // a kept query does not hold on to the last text
    if (db::TParam* p = gravacao.Params().FindParam("arquivo_tx2"))
        p->Clear();
}
