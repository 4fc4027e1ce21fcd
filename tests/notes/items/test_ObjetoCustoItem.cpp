// The cost allocation of a supply item as a user reaches it: the manual demo note's items, their
// "Distribuição Financeira" tab, the row dialog with its lookups and exit checks under both chart layouts,
// and what a saved row stores.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal.h"
#include "notes/items/ObjetoCustoItem.h"
#include "notes/items/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/items/NoteWindowFixture.h"
#include "tests/support/LayoutCheck.h"

using namespace vcl;
using rtl::Variant;
using Dialogo = TF_NotasEntradaDetalheItemObjetoCustoDetalhe;

namespace {

// Materials of the manual note: diesel (fleet fuel, no allocation) and the film of direct application,
// allocated in full to commitment 3.1.03 and cost object 3.
constexpr long long kDiesel = 101;
constexpr long long kFilme = 102;

class ObjetoCustoItemTest : public NoteWindowFixture {
protected:
    void BeforeWindow() override { SetConfig("DATA_SISTEMA_CUSTO_NE", Variant()); }
    long long Nota() const { return notas.at("origem M"); }

    void AbreItem(long long material,
                  const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem&)>& work) {
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& nota) {
            Input::SelectTab(*nota.PageControl1, *nota.TabSheet2);
            ASSERT_TRUE(nota.Q_Item_Entrada->Locate("CODIGO_MATERIAL", Variant(material), {}));
            ui->ExpectModal("F_NotasEntradaDetalheItem", [&](TCustomForm& i) {
                auto& item = static_cast<TF_NotasEntradaDetalheItem&>(i);
                work(nota, item);
                if (i.ModalResult() == mrNone) {
                    // The opening completes the item's use ("C"), a change the close asks about.
                    if (Pendente(item.MainTable))
                        ui->ExpectMessage("Deseja gravar", mrNo);
                    i.ModalResult = mrCancel;
                }
            });
            Input::Click(*nota.Itens->b_modifica_item);
        });
    }
    // The dialog from the grid's double click; `work` ends it by saving, or it is left unsaved.
    void AbreDialogo(TF_NotasEntradaDetalheItem& item, const std::function<void(Dialogo&)>& work) {
        ui->ExpectModal("F_NotasEntradaDetalheItemObjetoCustoDetalhe", [&](TCustomForm& f) {
            work(static_cast<Dialogo&>(f));
            if (f.ModalResult() == mrNone) {
                if (Pendente(static_cast<Dialogo&>(f).MainTable))
                    ui->ExpectMessage("Deseja gravar", mrNo);
                f.ModalResult = mrCancel;
            }
        });
        Input::SelectTab(*item.PageControl1, *item.TabSheet2);
        Input::DblClick(*item.DBGrid1);
    }
    // Types into a code edit and leaves it, as a user tabbing on.
    void Digita(TWinControl& edit, const std::string& texto, TWinControl& proximo) {
        Input::Type(edit, texto);
        Input::Focus(proximo);
    }
    // Empties a refused code edit and leaves it.
    void Limpa(Dialogo& d, TWinControl& edit) {
        d.MainTable->FieldByName(dynamic_cast<TDBEdit&>(edit).DataField())->Clear();
        Input::Focus(*d.DBEdit3);
    }
    Variant Linha(const std::string& coluna, long long material) {
        return Value("SELECT " + coluna +
                         " FROM DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                         " AND CODIGO_MATERIAL = :M",
                     {{"N", Variant(Nota())}, {"M", Variant(material)}});
    }
};

TEST_F(ObjetoCustoItemTest, ADirectApplicationShowsItsRowsAndTheDialogItsTotals) {
    AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        EXPECT_TRUE(item.TabSheet2->TabVisible());
        EXPECT_TRUE(item.CheckBox1->Checked());
        EXPECT_TRUE(item.ObjetoCusto->b_modify_obj_custo_empenho->Enabled());
        EXPECT_EQ(item.Q_Objeto_Custo_Empenho->RecordCount(), 1);
        EXPECT_EQ(item.DBGrid1->Columns(2)->Title->Caption(), "Empenho");
        ui->ExpectModal("F_NotasEntradaDetalheItemObjetoCustoDetalhe", [&](TCustomForm& f) {
            auto& d = static_cast<Dialogo&>(f);
            EXPECT_EQ(d.Caption(), "Detalhes da Distribuição Financeira");
            EXPECT_EQ(d.MainTable->State(), db::dsEdit);
            EXPECT_EQ(d.DBText5->Caption(), "200,00");
            EXPECT_EQ(d.DBText4->Caption(), "0,00");
            EXPECT_TRUE(d.pnlbem->Visible()); // the category asks for the asset
            EXPECT_FALSE(d.gpbFrotas->Visible());
            EXPECT_EQ(d.Height(), 358 - d.gpbFrotas->Height());
            const auto r = MatchDump(DumpForm(d), std::string(NOTAS_SOURCE_DIR) +
                                                      "/tests/notes/items/expected/"
                                                      "F_NotasEntradaDetalheItemObjetoCustoDetalhe.txt");
            EXPECT_TRUE(r.Ok) << r.Message;
            EXPECT_TRUE(layout::LaidOut(d));
            d.ModalResult = mrCancel;
        });
        Input::SelectTab(*item.PageControl1, *item.TabSheet2);
        Input::Click(*item.ObjetoCusto->b_modify_obj_custo_empenho);
        // The box (read-only here, as the whole material group) decides the tab while the category asks no
        // item for its allocation.
        item.CheckBox1->Checked = false;
        EXPECT_FALSE(item.TabSheet2->TabVisible());
        item.CheckBox1->Checked = true;
        EXPECT_TRUE(item.TabSheet2->TabVisible());
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

// The empty grid's double click starts the first row, which takes its key from the sequence and the item's
// material, stock location and note, the asset's key and its cost object.
TEST_F(ObjetoCustoItemTest, ANewRowFromTheEmptyGridIsStoredWithTheItemsKeys) {
    Db().Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 101");
    AbreItem(kDiesel, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        EXPECT_TRUE(item.Q_Objeto_Custo_Empenho->IsEmpty());
        EXPECT_FALSE(item.ObjetoCusto->b_modify_obj_custo_empenho->Enabled());
        AbreDialogo(item, [&](Dialogo& d) {
            EXPECT_EQ(d.MainTable->State(), db::dsInsert);
            EXPECT_TRUE(d.gpbFrotas->Visible()); // diesel is the fleet's fuel
            EXPECT_EQ(d.Height(), 358);
            Digita(*d.DBEdit3, "1050", *d.DBEdit2);
            Digita(*d.DBEdit2, "3.1.02", *d.DBEdit4);
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_EMPENHO")->AsString(), "Materiais de manutenção");
            Digita(*d.DBEdit4, "10", *d.edtKMAtual);
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_BEM")->AsString(), "Caminhão Volvo FH 540");
            EXPECT_EQ(d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 1); // the truck's
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), "Frota própria");
            Digita(*d.edtKMAtual, "123456", *d.DBEdit3);
            Input::Click(*d.B_Grava);
            EXPECT_NE(d.ModalResult(), mrNone);
        });
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    // The sequence's next value: the demo's own allocation row is 90.
    EXPECT_EQ(Linha("ID_OBJETO_CUSTO_ITEM_ENTRADA", kDiesel).AsInteger(), 91);
    EXPECT_EQ(Linha("CODIGO_ALMOXARIFADO", kDiesel).AsInteger(), 1);
    EXPECT_EQ(Linha("VALOR", kDiesel).AsFloat(), 1050);
    EXPECT_EQ(Linha("ID_BEM", kDiesel).AsInteger(), 1);
    EXPECT_EQ(Linha("KM_ATUAL", kDiesel).AsInteger(), 123456);
    EXPECT_EQ(Linha("CODIGO_OBJETO_CUSTO", kDiesel).AsInteger(), 1);
}

// Under the unified chart the commitment is an account: one cost object fixes it, several leave it open,
// no cost centre clears it; the saved row keeps what the account allows.
TEST_F(ObjetoCustoItemTest, TheAccountDecidesTheCostObjectUnderTheUnifiedChart) {
    SetConfig("PLANO_CONTAS_UNIFICADO", Variant(1LL));
    AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        EXPECT_EQ(item.DBGrid1->Columns(2)->Title->Caption(), "Conta Contábil");
        AbreDialogo(item, [&](Dialogo& d) {
            EXPECT_EQ(d.Label2->Caption(), "Conta Contábil");
            db::TField* objeto = d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO");
            struct Caso {
                const char* conta;
                Variant objeto;
                bool aberto;
            };
            const Caso casos[] = {{"3.1.01", Variant(1LL), false}, // one object: fixed
                                  {"3.1.02", Variant(1LL), true},  // several: the user's choice stays
                                  {"3.1.05", Variant(), false}};   // no cost centre: cleared
            for (const Caso& c : casos) {
                Digita(*d.DBEdit2, c.conta, *d.DBEdit3);
                EXPECT_EQ(objeto->Value().IsNull(), c.objeto.IsNull()) << c.conta;
                if (!c.objeto.IsNull()) {
                    EXPECT_EQ(objeto->AsInteger(), c.objeto.AsInteger()) << c.conta;
                }
                EXPECT_EQ(d.b_objeto_custo->Enabled(), c.aberto) << c.conta;
                EXPECT_EQ(d.DBEdit1->ReadOnly(), !c.aberto) << c.conta;
            }
            Input::Click(*d.B_Grava);
        });
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    EXPECT_EQ(Linha("CODIGO_EMPENHO", kFilme).AsString(), "3.1.05");
    EXPECT_TRUE(Linha("CODIGO_OBJETO_CUSTO", kFilme).IsNull());
}

// What the exits refuse, in both layouts and under the "METODO_C" billing, each refusal with its message.
TEST_F(ObjetoCustoItemTest, TheExitsRefuseWhatTheUserMayNotUse) {
    Db().ExecuteScript(
        "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES ('3.1.09',"
        " 'Sem vínculo', 1);\n"
        "UPDATE DURNA_GER.OBJETO_CUSTO SET ATIVO = 0 WHERE CODIGO_OBJETO_CUSTO = 3;\n");
    struct Caso {
        const char* chart; // "S" separate, "U" unified, "C" separate under METODO_C
        const char* empenho;
        const char* objeto; // nullptr: only the commitment is typed
        const char* mensagem;
    };
    const Caso casos[] = {
        {"S", "9.9.99", nullptr, "Empenho não cadastrado ou não permitido"},
        {"S", "3.1.09", nullptr, "Empenho não cadastrado ou não permitido"},
        {"C", "3.1.09", nullptr, nullptr}, // exists: enough under METODO_C
        {"C", "9.9.99", nullptr, "Empenho não cadastrado ou não permitido"},
        {"U", "9.9.99", nullptr, "Empenho não cadastrado ou não permitido"},
        {"S", "3.1.02", "4", "Objeto Custo não cadastrado ou não permitido"}, // not granted
        {"S", "3.1.03", "3", "Objeto de Custo não esta Ativo!!"},             // granted, inactive
        {"C", "3.1.02", "4", "Objeto de Custo não esta Ativo!!"},             // exists, inactive
        {"U", "3.1.02", "4", "Objeto Custo não cadastrado ou não permitido"},
    };
    for (const char* layout : {"S", "U", "C"}) {
        SetConfig("PLANO_CONTAS_UNIFICADO", Variant(std::string(layout) == "U" ? 1LL : 0LL));
        SetConfig("CALCULO_FATURAMENTO", Variant(std::string(layout) == "C" ? "METODO_C" : "METODO_M"));
        AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
            AbreDialogo(item, [&](Dialogo& d) {
                for (const Caso& c : casos) {
                    if (std::string(c.chart) != layout)
                        continue;
                    const std::string caso = std::string(layout) + " " + c.empenho + (c.objeto ? " " : "") +
                                             (c.objeto ? c.objeto : "");
                    if (c.mensagem && !c.objeto)
                        ui->ExpectMessage(c.mensagem);
                    Digita(*d.DBEdit2, c.empenho, *d.DBEdit3);
                    TWinControl* recusado = d.DBEdit2;
                    if (c.objeto) {
                        ui->ExpectMessage(c.mensagem);
                        Digita(*d.DBEdit1, c.objeto, *d.DBEdit3);
                        recusado = d.DBEdit1;
                    }
                    EXPECT_TRUE(ui->Done()) << caso << ": " << ui->Pending();
                    if (!c.mensagem)
                        continue;
                    EXPECT_EQ(d.ActiveControl(), recusado) << caso;
                    // An emptied edit is not checked again.
                    Limpa(d, *recusado);
                }
            });
        });
    }
}

// The user's grant counts also when the account lists a single cost object.
TEST_F(ObjetoCustoItemTest, AnAccountOfOneCostObjectStillNeedsTheUsersGrant) {
    SetConfig("PLANO_CONTAS_UNIFICADO", Variant(1LL));
    Db().Execute("DELETE FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_OBJETO_CUSTO = 1");
    AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        AbreDialogo(item, [&](Dialogo& d) {
            ui->ExpectMessage("Empenho não cadastrado ou não permitido para o usuário!");
            Digita(*d.DBEdit2, "3.1.01", *d.DBEdit3);
            EXPECT_EQ(d.ActiveControl(), d.DBEdit2);
        });
    });
}

// The asset exit: only active assets of the note's company group; code 0 hands the cost object 0 to the
// cost-object exit.
TEST_F(ObjetoCustoItemTest, TheAssetExit) {
    AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        AbreDialogo(item, [&](Dialogo& d) {
            Digita(*d.DBEdit2, "3.1.02", *d.DBEdit3);
            db::TField* objeto = d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO");
            const std::pair<const char*, const char*> recusas[] = {
                {"11", "ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"},
                {"30", "ATENÇÃO: O Bem não foi localizado !"}, // another company's
                {"0", "Objeto Custo não cadastrado ou não permitido"}};
            for (const auto& [codigo, mensagem] : recusas) {
                ui->ExpectMessage(mensagem);
                Digita(*d.DBEdit4, codigo, *d.DBEdit3);
                EXPECT_TRUE(ui->Done()) << codigo << ": " << ui->Pending();
            }
            EXPECT_EQ(objeto->AsInteger(), 0);
            Limpa(d, *d.DBEdit1);
            Digita(*d.DBEdit4, "20", *d.DBEdit3); // the plant's boiler, of cost object 2
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_BEM")->AsString(), "Caldeira de vapor");
            EXPECT_EQ(objeto->AsInteger(), 2);
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(),
                      "Manutenção industrial");
        });
    });
}

// A save the rules refuse keeps the dialog open with the user's values and writes nothing.
TEST_F(ObjetoCustoItemTest, ARefusedSaveKeepsTheValuesAndWritesNothing) {
    SetConfig("PLANO_CONTAS_UNIFICADO", Variant(1LL));
    AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        AbreDialogo(item, [&](Dialogo& d) {
            Digita(*d.DBEdit3, "120", *d.DBEdit2);
            Digita(*d.DBEdit2, "3.1.02", *d.DBEdit1);
            Digita(*d.DBEdit1, "3", *d.DBEdit3); // granted and active, but not one of the account's
            ui->ExpectMessage("Objeto de Custo não permitido para esta Conta Contábil!");
            Input::Click(*d.B_Grava);
            EXPECT_EQ(d.ModalResult(), mrNone);
            EXPECT_EQ(d.MainTable->State(), db::dsEdit);
            EXPECT_EQ(d.MainTable->FieldByName("VALOR")->AsFloat(), 120);
            EXPECT_EQ(d.MainTable->FieldByName("CODIGO_EMPENHO")->AsString(), "3.1.02");
            // A revenue account is no account of the financial module.
            Digita(*d.DBEdit2, "4.1.01", *d.DBEdit3);
            ui->ExpectMessage("Conta Contábil inválida ou não visível no Módulo Financeiro!");
            Input::Click(*d.B_Grava);
            EXPECT_EQ(d.ModalResult(), mrNone);
            EXPECT_EQ(d.MainTable->FieldByName("CODIGO_EMPENHO")->AsString(), "4.1.01");
        });
    });
    EXPECT_EQ(Linha("CODIGO_EMPENHO", kFilme).AsString(), "3.1.03");
    EXPECT_EQ(Linha("VALOR", kFilme).AsFloat(), 200);
}

// The lookups bind the company and the commitment, list what the user may use and run the exit on a pick.
TEST_F(ObjetoCustoItemTest, TheLookupsListWhatTheUserMayUse) {
    AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        AbreDialogo(item, [&](Dialogo& d) {
            ui->ExpectModal("F_PesquisaGlobal", [&](TCustomForm& p) {
                EXPECT_EQ(F_PesquisaGlobal->Query->RecordCount(), 1); // the one object linked to 3.1.03
                p.ModalResult = mrCancel;
            });
            Input::Click(*d.b_objeto_custo);
            EXPECT_EQ(d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 3); // cancel: unchanged
            ui->ExpectModal("F_PesquisaGlobal", [&](TCustomForm& p) {
                const std::string sql = F_PesquisaGlobal->Query->SQL().Text();
                EXPECT_NE(sql.find(":codigo_empresa"), std::string::npos) << sql;
                ASSERT_TRUE(F_PesquisaGlobal->Query->Locate("Código Empenho", Variant("3.1.02"), {}));
                p.ModalResult = mrOk;
            });
            Input::Key(*d.DBEdit2, VK_F3);
            EXPECT_EQ(d.MainTable->FieldByName("CODIGO_EMPENHO")->AsString(), "3.1.02");
            EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_EMPENHO")->AsString(), "Materiais de manutenção");
            d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsInteger(1);
            ui->ExpectModal("F_PesquisaGlobal", [&](TCustomForm& p) {
                EXPECT_EQ(F_PesquisaGlobal->Query->RecordCount(), 3); // active truck, boiler, other company's
                p.ModalResult = mrCancel;
            });
            Input::Key(*d.DBEdit4, VK_F3);
        });
    });
}

// What is left to allocate: the item's total, expenses and freight less its share of the note's discount
// (none when an item carries its own discount), less what is allocated.
TEST_F(ObjetoCustoItemTest, WhatIsLeftToAllocate) {
    struct Caso {
        const char* ajuste;
        double aDistribuir;
    };
    const Caso casos[] = {
        {"UPDATE DURNA_MAT.NOTA_ENTRADA SET DESCONTOS = 0", 0},
        {"UPDATE DURNA_MAT.NOTA_ENTRADA SET DESCONTOS = 125", -20}, // 10 % of the item's 200
        {"UPDATE DURNA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 5 WHERE CODIGO_MATERIAL = 101", 0},
        {"UPDATE DURNA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 0", -20},
        {"UPDATE DURNA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 0", 0}, // no products total: no share
        {"DELETE FROM DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", 200},
    };
    AbreItem(kFilme, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        for (const Caso& c : casos) {
            Db().Execute(std::string(c.ajuste) +
                         (std::string(c.ajuste).find("NOTA_ENTRADA SET") != std::string::npos
                              ? " WHERE SEQUENCIAL_NOTA_ENTRADA = " + std::to_string(Nota())
                              : ""));
            item.Q_Total_Custo->Close();
            item.Q_Total_Custo->Open();
            EXPECT_DOUBLE_EQ(item.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), c.aDistribuir)
                << c.ajuste;
        }
        // The allocation now misses the item's value.
        ui->ExpectMessage("O total do rateio custo ( 0,00 ) não confere com o \nvalor da nota ( 200,00 ) !");
        EXPECT_THROW(item.Verifica_Rateio(), rtl::EAbort);
        item.CheckBox1->Checked = false;
        item.MainTable->Cancel();
    });
}

} // namespace
