#pragma once
// The MDF-e TX2 builder of the in-process manager: the lot header, then loading, route and unloading
// blocks (each unloading block holding the documents unloaded there), seals, road modal, CIOT, drivers,
// trailers, toll vouchers, contracting parties, insurance with its endorsements, freight payments, their
// components and instalments, each between its include and save commands.
#include <string>
#include <utility>
#include <vector>

#include "edoc/U_GerenciadorEdoc.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"

class TTX2MDFe : public rtl::TComponent {
public:
    explicit TTX2MDFe(rtl::TComponent* owner);
    std::string ClassName() const override { return "TTX2MDFe"; }

    // The window's company parameters; reopened when closed. Without them no hash goes.
    db::TDataSet* Q_Parametros = nullptr;
    // The environment letter of the window ("P" production, "H" homologation) the technical notes are
    // looked up for.
    std::string ambiente = "P";

    db::TQuery *Q_TagsMDFe, *Q_TagsMDFeMunicipioCarregamento, *Q_TagsMDFePercurso, *Q_TagsMunicipioDescarga,
        *Q_TagsMDFeCTe, *Q_TagsMDFeCT, *Q_TagsMDFeNFe, *Q_TagsMDFeNF, *Q_TagsMDFeLacre,
        *Q_TagsMDFeModalRodoviario, *Q_TagsMDFeCiotRodoviario, *Q_TagsMDFeCondutor, *Q_TagsMDFeReboque,
        *Q_TagsMDFeValePedagio, *Q_TagsMDFeContratante, *Q_TagsMDFeSeguro, *Q_TagsMDFeAverbacao,
        *Q_TagsMDFeInfPag, *Q_TagsMDFeComp, *Q_TagsMDFeInfPrazo;

    // Fills the record's MDFe list (which the caller frees) and its access key, and stores the text on
    // the manifest. The lot number goes in plain decimal form.
    void gerarTX2MDFe(TMDFe& mdfe, double numeroLote);

    // In force: its validity date for the manifest is later than 01/01/2021 and not later than the
    // database server's clock.
    bool notaTecnicaVigenteMDFe(const std::string& codigo, double versao, double id_mdfe);
    bool notaTecnica2021001VigenteMDFe(double id_mdfe);

private:
    std::string hashResponsavel(const TMDFe& mdfe);
    void blocos(TMDFe& mdfe, db::TQuery& q, const char* abre, const char* fecha,
                const std::vector<std::pair<const char*, int32_t>>& extras = {});
    void descargas(TMDFe& mdfe);
    void seguros(TMDFe& mdfe);
    db::TQuery* csrt_ = nullptr;
    db::TQuery* modelo_ = nullptr;
};

// Writes the text into DURNA_FIS.MDFE.ARQUIVO_TX2; a failure of this copy never fails the build.
void gravarTX2MDFe(const TMDFe& mdfe);
