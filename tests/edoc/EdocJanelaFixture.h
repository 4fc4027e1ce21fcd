#pragma once
// The manager windows opened as a user would, on NF-e rows of the e-document cases (company 1): the stand-in
// server when the company uses the document-manager server, the fiscal fake otherwise, a program folder of
// their own and the waits of a send recorded instead of slept.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "platform/rtl/DateUtils.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/FiscalFake.h"
#include "tests/support/ManagerStandIn.h"

class EdocJanelaFixture : public NotasFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Company 1 talks to the stand-in, whose NF-e book authorises every lot.
    void UsaServidor();
    // Company 1 uses the in-process components.
    void UsaNativo();
    // Opens the manager on a note through the factory; `work` runs while the window shows.
    TNFe Abre(int empresa, int idNota, const std::function<void(TF_eDocBase&)>& work);
    std::string Situacao(int id);
    // A load list whose orders each carry one outgoing NF-e; `reentrega` orders go out again.
    void AdicionaRomaneio(int romaneio, int primeiro, int quantidade,
                          std::initializer_list<int> reentrega = {});
    std::vector<std::string> Log(const TF_eDocBase& f) const;
    // The load list's tab as its callers open it, every row ticked; `work` runs while it shows.
    void AbreRomaneio(int romaneio, const std::function<void(TF_eDocBase&)>& work);

    std::unique_ptr<standin::ManagerStandIn> server;
    std::unique_ptr<fiscalfake::Fornecedor> fake;
    std::vector<int> esperas;
    rtl::TDateTime agora = 0; // the clock the windows read
    std::string pasta;        // the host program's folder
};
