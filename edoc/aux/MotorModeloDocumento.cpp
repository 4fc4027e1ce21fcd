/*
 * Reads a document model's stored queries and manages the report and components built from them.
 * The functions keep no state of their own: the database supplies the query names, while the
 * owning component and the caller's report pointer carry the rest between calls.
 */
#include "edoc/aux/MotorModeloDocumento.h"

#include "edoc/aux/ImprimeDocumentoSQL.h"
#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"

std::vector<TConsultaModelo> ConsultasDoModelo(double idModelo) {
    auto q = NewQuery({ImprimeDocumentoSQL::Consultas});
    q->ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(idModelo);
    q->Open();
    std::vector<TConsultaModelo> consultas;
    for (; !q->Eof(); q->Next())
        consultas.push_back({q->FieldByName("ID_MODELO_DOCUMENTO_QUERY")->AsFloat(),
                             q->FieldByName("NOME")->AsString(), q->FieldByName("COMANDO_SQL")->AsString(),
                             q->FieldByName("NOME_MASTER")->AsString()});
    return consultas;
}

std::vector<std::string> ConsultasPrincipaisDoModelo(double idModelo) {
    auto q = NewQuery({ImprimeDocumentoSQL::ConsultasPrincipais});
    q->ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(idModelo);
    q->Open();
    std::vector<std::string> nomes;
    for (; !q->Eof(); q->Next())
        nomes.push_back(q->FieldByName("NOME")->AsString());
    return nomes;
}

// The names are read from the database anew and tried with each prefix: "a" and "b" with a query X
// look for aX and bX, and a name not found is skipped.
void LiberaConsultasModelo(rtl::TComponent& dono, double idModelo,
                           std::initializer_list<const char*> prefixos) {
    for (const TConsultaModelo& c : ConsultasDoModelo(idModelo))
        for (const char* prefixo : prefixos)
            if (rtl::TComponent* comp = dono.FindComponent(prefixo + c.nome))
                delete comp; // its owner lets go of it
}

// `atual` is the caller's own pointer, so it ends up on the new report.
report::TQuickRep* NovoRelatorioModelo(rtl::TComponent& dono, report::TQuickRep*& atual) {
    if (atual)
        delete atual;
    atual = rtl::NewOwned<report::TQuickRep>(&dono);
    return atual;
}

void AbrePipelinesModelo(report::TQuickRep& relatorio) {
    // Queries already open are passed over.
    for (rtl::TComponent* c : relatorio.Components())
        if (auto* q = dynamic_cast<db::TQuery*>(c); q && !q->Active())
            q->Open();
}
