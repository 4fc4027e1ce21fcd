inherited F_ItemNotaComum: TF_ItemNotaComum
  Width = 720
  Height = 520
  object pcTrbutacao: TPageControl
    Left = 8
    Top = 200
    Width = 700
    Height = 260
    object tbsReformaTributaria: TTabSheet
      Caption = 'IBS/CBS'
      TabVisible = False
      object lblSitTribIBSCBS: TLabel
        Left = 8
        Top = 4
        Caption = 'Situação Tributária'
      end
      object edtSitTribIBSCBS: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CST_IBS_CBS'
        Enabled = False
        Color = clBtnFace
      end
      object btnSitTribIBSCBS: TSpeedButton
        Left = 60
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
        Enabled = False
      end
      object txtDescricaoCstIBSCBS: TDBText
        Left = 88
        Top = 24
        Width = 250
        Height = 17
        DataField = 'DESCRICAO_CST_IBSCBS'
      end
      object lblClasTribIBSCBS: TLabel
        Left = 350
        Top = 4
        Caption = 'Classificação Tributária'
      end
      object edtClasTribIBSCBS: TDBEdit
        Left = 350
        Top = 20
        Width = 70
        Height = 21
        DataField = 'CLASSIFICACAO_TRIB_IBSCBS'
        Enabled = False
        Color = clBtnFace
      end
      object btnClasTribIBSCBS: TSpeedButton
        Left = 422
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
        Enabled = False
      end
      object txtDescClassTrib: TDBText
        Left = 450
        Top = 24
        Width = 250
        Height = 17
        DataField = 'DESC_CCLASS_TRIB'
      end
      object lblBaseCalculoIBSCBS: TLabel
        Left = 8
        Top = 48
        Caption = 'Base Cálculo'
      end
      object edtBaseCalculoIBSCBS: TDBEdit
        Left = 8
        Top = 64
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_IBS_CBS'
      end
      object chkLiberadoBaseIBSCBS: TDBCheckBox
        Left = 108
        Top = 66
        Width = 80
        Height = 17
        Caption = 'Liberada'
        DataField = 'LIBERADO_BASE_CALCULO_IBS_CBS'
        ValueChecked = '1'
        ValueUnchecked = '0'
        TabStop = False
        Hint = 'Alterar o valor da base de cálculo'
        ShowHint = True
      end
      object pcIBSCBS: TPageControl
        Left = 8
        Top = 92
        Width = 680
        Height = 100
        object tbsIBSUF: TTabSheet
          Caption = 'IBS para a UF'
          object LblAliquotaIBSUF: TLabel
            Left = 8
            Top = 4
            Caption = 'Alíquota'
          end
          object edtAliquotaIBSUF: TDBEdit
            Left = 8
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_IBS_UF'
            Enabled = False
            Color = clBtnFace
          end
          object LblAliqRedIBSUF: TLabel
            Left = 80
            Top = 4
            Caption = '% Redução'
          end
          object edtAliqRedIBSUF: TDBEdit
            Left = 80
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_REDUCAO_IBS_UF'
            Enabled = False
            Color = clBtnFace
          end
          object LblPercDifIBSUF: TLabel
            Left = 152
            Top = 4
            Caption = '% Diferimento'
          end
          object edtPercDifIBSUF: TDBEdit
            Left = 152
            Top = 20
            Width = 60
            Height = 21
            DataField = 'PERC_DIFERIMENTO_IBS_UF'
            Enabled = False
            Color = clBtnFace
          end
          object LblAliqEfetivaIBSUF: TLabel
            Left = 248
            Top = 4
            Caption = 'Alíq. Efetiva'
          end
          object edtAliqEfetivaIBSUF: TDBEdit
            Left = 248
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_EFETIVA_IBS_UF'
            Enabled = False
            Color = clBtnFace
          end
          object LblValorIBSUF: TLabel
            Left = 344
            Top = 4
            Caption = 'Valor'
          end
          object edtValorIBSUF: TDBEdit
            Left = 344
            Top = 20
            Width = 90
            Height = 21
            DataField = 'VALOR_IBS_UF'
          end
          object chkLiberadoValorIBSUF: TDBCheckBox
            Left = 344
            Top = 46
            Width = 80
            Height = 17
            Caption = 'Liberado'
            DataField = 'LIBERADO_VALOR_IBS_UF'
            ValueChecked = '1'
            ValueUnchecked = '0'
            TabStop = False
            Hint = 'Alterar o valor da base de cálculo'
            ShowHint = True
          end
          object LblValorDifIBSUF: TLabel
            Left = 446
            Top = 4
            Caption = 'Valor Diferimento'
          end
          object edtValorDifIBSUF: TDBEdit
            Left = 446
            Top = 20
            Width = 90
            Height = 21
            DataField = 'VALOR_DIFERIMENTO_IBS_UF'
          end
          object chkLiberadoDifIBSUF: TDBCheckBox
            Left = 446
            Top = 46
            Width = 80
            Height = 17
            Caption = 'Liberado'
            DataField = 'LIBERADO_DIFERIMENTO_IBS_UF'
            ValueChecked = '1'
            ValueUnchecked = '0'
            TabStop = False
            Hint = 'Alterar o valor da base de cálculo'
            ShowHint = True
          end
        end
        object tbsIBSMun: TTabSheet
          Caption = 'IBS para o Município'
          object LblAliquotaIBSMun: TLabel
            Left = 8
            Top = 4
            Caption = 'Alíquota'
          end
          object edtAliquotaIBSMun: TDBEdit
            Left = 8
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_IBS_MUN'
            Enabled = False
            Color = clBtnFace
          end
          object LblAliqRedIBSMun: TLabel
            Left = 80
            Top = 4
            Caption = '% Redução'
          end
          object edtAliqRedIBSMun: TDBEdit
            Left = 80
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_REDUCAO_IBS_MUN'
            Enabled = False
            Color = clBtnFace
          end
          object LblPercDifIBSMun: TLabel
            Left = 152
            Top = 4
            Caption = '% Diferimento'
          end
          object edtPercDifIBSMun: TDBEdit
            Left = 152
            Top = 20
            Width = 60
            Height = 21
            DataField = 'PERC_DIFERIMENTO_IBS_MUN'
            Enabled = False
            Color = clBtnFace
          end
          object LblAliqEfetivaIBSMun: TLabel
            Left = 248
            Top = 4
            Caption = 'Alíq. Efetiva'
          end
          object edtAliqEfetivaIBSMun: TDBEdit
            Left = 248
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_EFETIVA_IBS_MUN'
            Enabled = False
            Color = clBtnFace
          end
          object LblValorIBSMun: TLabel
            Left = 344
            Top = 4
            Caption = 'Valor'
          end
          object edtValorIBSMun: TDBEdit
            Left = 344
            Top = 20
            Width = 90
            Height = 21
            DataField = 'VALOR_IBS_MUN'
          end
          object chkLiberadoValorIBSMun: TDBCheckBox
            Left = 344
            Top = 46
            Width = 80
            Height = 17
            Caption = 'Liberado'
            DataField = 'LIBERADO_VALOR_IBS_MUN'
            ValueChecked = '1'
            ValueUnchecked = '0'
            TabStop = False
            Hint = 'Alterar o valor da base de cálculo'
            ShowHint = True
          end
          object LblValorDifIBSMun: TLabel
            Left = 446
            Top = 4
            Caption = 'Valor Diferimento'
          end
          object edtValorDifIBSMun: TDBEdit
            Left = 446
            Top = 20
            Width = 90
            Height = 21
            DataField = 'VALOR_DIFERIMENTO_IBS_MUN'
          end
          object chkLiberadoDifIBSMun: TDBCheckBox
            Left = 446
            Top = 46
            Width = 80
            Height = 17
            Caption = 'Liberado'
            DataField = 'LIBERADO_DIFERIMENTO_IBS_MUN'
            ValueChecked = '1'
            ValueUnchecked = '0'
            TabStop = False
            Hint = 'Alterar o valor da base de cálculo'
            ShowHint = True
          end
        end
        object tbsCBS: TTabSheet
          Caption = 'CBS'
          object LblAliquotaCBS: TLabel
            Left = 8
            Top = 4
            Caption = 'Alíquota'
          end
          object edtAliquotaCBS: TDBEdit
            Left = 8
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_CBS'
            Enabled = False
            Color = clBtnFace
          end
          object LblAliqRedCBS: TLabel
            Left = 80
            Top = 4
            Caption = '% Redução'
          end
          object edtAliqRedCBS: TDBEdit
            Left = 80
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_REDUCAO_CBS'
            Enabled = False
            Color = clBtnFace
          end
          object LblPercDifCBS: TLabel
            Left = 152
            Top = 4
            Caption = '% Diferimento'
          end
          object edtPercDifCBS: TDBEdit
            Left = 152
            Top = 20
            Width = 60
            Height = 21
            DataField = 'PERC_DIFERIMENTO_CBS'
            Enabled = False
            Color = clBtnFace
          end
          object LblAliqEfetivaCBS: TLabel
            Left = 248
            Top = 4
            Caption = 'Alíq. Efetiva'
          end
          object edtAliqEfetivaCBS: TDBEdit
            Left = 248
            Top = 20
            Width = 60
            Height = 21
            DataField = 'ALIQUOTA_EFETIVA_CBS'
            Enabled = False
            Color = clBtnFace
          end
          object LblValorCBS: TLabel
            Left = 344
            Top = 4
            Caption = 'Valor'
          end
          object edtValorCBS: TDBEdit
            Left = 344
            Top = 20
            Width = 90
            Height = 21
            DataField = 'VALOR_CBS'
          end
          object chkLiberadoValorCBS: TDBCheckBox
            Left = 344
            Top = 46
            Width = 80
            Height = 17
            Caption = 'Liberado'
            DataField = 'LIBERADO_VALOR_CBS'
            ValueChecked = '1'
            ValueUnchecked = '0'
            TabStop = False
            Hint = 'Alterar o valor da base de cálculo'
            ShowHint = True
          end
          object LblValorDifCBS: TLabel
            Left = 446
            Top = 4
            Caption = 'Valor Diferimento'
          end
          object edtValorDifCBS: TDBEdit
            Left = 446
            Top = 20
            Width = 90
            Height = 21
            DataField = 'VALOR_DIFERIMENTO_CBS'
          end
          object chkLiberadoDifCBS: TDBCheckBox
            Left = 446
            Top = 46
            Width = 80
            Height = 17
            Caption = 'Liberado'
            DataField = 'LIBERADO_DIFERIMENTO_CBS'
            ValueChecked = '1'
            ValueUnchecked = '0'
            TabStop = False
            Hint = 'Alterar o valor da base de cálculo'
            ShowHint = True
          end
        end
      end
    end
  end
end
