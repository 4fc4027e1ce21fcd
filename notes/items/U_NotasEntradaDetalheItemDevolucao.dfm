inherited F_NotasEntradaDetalheItemDevolucao: TF_NotasEntradaDetalheItemDevolucao
  Caption = 'Detalhes Item Entrada - Devolução'
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Visible = False
      Enabled = False
      ShortCut = 0
    end
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Novo: TSpeedButton
          Visible = False
          Enabled = False
        end
      end
    end
  end
  object Q_BaseCreditoCFOP: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_AliquotaPisCofins: TQuery
    DatabaseName = 'Data_Base'
  end
  object Panel1: TPanel
    Left = 0
    Top = 40
    Width = 720
    Height = 92
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 4
      Caption = 'Produto'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 20
      Width = 80
      Height = 21
      DataField = 'CODIGO_PRODUTO'
    end
    object b_produto: TSpeedButton
      Left = 90
      Top = 19
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText1: TDBText
      Left = 118
      Top = 24
      Width = 300
      Height = 17
      DataField = 'DESCRICAO_PRODUTO'
    end
    object Label2: TLabel
      Left = 8
      Top = 48
      Caption = 'Quantidade'
    end
    object DBEdit3: TDBEdit
      Left = 8
      Top = 64
      Width = 90
      Height = 21
      DataField = 'QUANTIDADE'
    end
    object Label3: TLabel
      Left = 110
      Top = 48
      Caption = 'Peso'
    end
    object DBEdit2: TDBEdit
      Left = 110
      Top = 64
      Width = 90
      Height = 21
      DataField = 'PESO'
      Color = clSilver
    end
    object Label4: TLabel
      Left = 212
      Top = 48
      Caption = 'Valor Unitário'
    end
    object DBEdit4: TDBEdit
      Left = 212
      Top = 64
      Width = 90
      Height = 21
      DataField = 'VALOR_UNITARIO'
    end
    object Label5: TLabel
      Left = 314
      Top = 48
      Caption = 'Unidade'
    end
    object DBEdit7: TDBEdit
      Left = 314
      Top = 64
      Width = 50
      Height = 21
      DataField = 'CODIGO_UNIDADE_MEDIDA'
      Enabled = False
      Color = clSilver
    end
    object Label6: TLabel
      Left = 376
      Top = 48
      Caption = 'Valor Total'
    end
    object DBTextTotal: TDBText
      Left = 376
      Top = 64
      Width = 100
      Height = 17
      DataField = 'VALOR_TOTAL'
    end
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 134
    Width = 700
    Height = 62
    Caption = 'Tributação'
    object Label7: TLabel
      Left = 8
      Top = 16
      Caption = 'CFOP'
    end
    object DBEditCFOP: TDBEdit
      Left = 8
      Top = 32
      Width = 60
      Height = 21
      DataField = 'CODIGO_NATUREZA_OPERACAO'
    end
    object btn_cfop: TSpeedButton
      Left = 70
      Top = 31
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText2: TDBText
      Left = 98
      Top = 36
      Width = 280
      Height = 17
      DataField = 'DESCRICAO_NATUREZA_OPERACAO'
    end
    object Label8: TLabel
      Left = 390
      Top = 16
      Caption = 'NCM'
    end
    object DBEdit5: TDBEdit
      Left = 390
      Top = 32
      Width = 90
      Height = 21
      DataField = 'NCM'
    end
    object Label9: TLabel
      Left = 490
      Top = 16
      Caption = 'Seguro'
    end
    object DBEditSeguro: TDBEdit
      Left = 490
      Top = 32
      Width = 90
      Height = 21
      DataField = 'VALOR_SEGURO'
    end
    object Label10: TLabel
      Left = 590
      Top = 16
      Caption = 'Frete'
    end
    object DBEditFrete: TDBEdit
      Left = 590
      Top = 32
      Width = 90
      Height = 21
      DataField = 'VALOR_FRETE'
    end
  end
  inherited pcTrbutacao: TPageControl
    object tbsICMS: TTabSheet
      Caption = 'ICMS'
      object Label11: TLabel
        Left = 8
        Top = 4
        Caption = 'Sit. Tributária'
      end
      object DBEdtSTributariaICMS: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'SITUACAO_TRIBUTARIA_ICMS'
      end
      object btn_STributaria: TSpeedButton
        Left = 60
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText3: TDBText
        Left = 88
        Top = 24
        Width = 300
        Height = 17
        DataField = 'DESCRICAO_SITUACAO_TRIBUTARIA'
      end
      object Label12: TLabel
        Left = 8
        Top = 48
        Caption = 'Alíquota'
      end
      object DBEdtAliquotaICMS: TDBEdit
        Left = 8
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_ICMS_NFE'
      end
      object Label13: TLabel
        Left = 90
        Top = 48
        Caption = 'Alíquota Redução'
      end
      object DBEdtReducaoICMS: TDBEdit
        Left = 90
        Top = 64
        Width = 70
        Height = 21
        DataField = 'REDUCAO_BASE_ICMS'
      end
      object Label14: TLabel
        Left = 192
        Top = 48
        Caption = 'Base Cálculo'
      end
      object DBEdtBCICMS: TDBEdit
        Left = 192
        Top = 64
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_ICMS'
      end
      object Label15: TLabel
        Left = 294
        Top = 48
        Caption = 'Valor Imposto'
      end
      object DBEdtValorICMS: TDBEdit
        Left = 294
        Top = 64
        Width = 90
        Height = 21
        DataField = 'VALOR_ICMS_NFE'
      end
      object Label16: TLabel
        Left = 396
        Top = 48
        Caption = 'ICMS Diferido'
      end
      object edtIcmsDiferido: TDBEdit
        Left = 396
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ICMS_DIFERIDO'
      end
    end
    object tbsICMSST: TTabSheet
      Caption = 'ICMS ST'
      object Label17: TLabel
        Left = 8
        Top = 4
        Caption = 'Base Cálculo'
      end
      object DBEdtBCICMSST: TDBEdit
        Left = 8
        Top = 20
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_ICMS_ST'
        Enabled = False
        Color = clMenu
      end
      object Label18: TLabel
        Left = 110
        Top = 4
        Caption = 'Alíquota'
      end
      object DBEdtAliquotaICMSST: TDBEdit
        Left = 110
        Top = 20
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_ICMS_ST'
        Enabled = False
        Color = clMenu
      end
      object Label19: TLabel
        Left = 192
        Top = 4
        Caption = 'Alíquota Redução'
      end
      object DBEdtReducaoICMSST: TDBEdit
        Left = 192
        Top = 20
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_REDUCAO_ICMS_ST'
        Enabled = False
        Color = clMenu
      end
      object Label20: TLabel
        Left = 294
        Top = 4
        Caption = 'Valor'
      end
      object DBEdtValorICMSST: TDBEdit
        Left = 294
        Top = 20
        Width = 90
        Height = 21
        DataField = 'VALOR_ICMS_ST'
        Enabled = False
        Color = clMenu
      end
    end
    object tbsIPI: TTabSheet
      Caption = 'IPI'
      object Label21: TLabel
        Left = 8
        Top = 4
        Caption = 'Sit. Tributária'
      end
      object DBEditSTributariaIPI: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'SITUACAO_TRIBUTARIA_IPI'
      end
      object Btn_STributariaIPI: TSpeedButton
        Left = 60
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText4: TDBText
        Left = 88
        Top = 24
        Width = 300
        Height = 17
        DataField = 'DESCRICAO_SITUACAO_IPI'
      end
      object Label22: TLabel
        Left = 8
        Top = 48
        Caption = 'Alíquota'
      end
      object DBEdtAliquotaIPI: TDBEdit
        Left = 8
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_IPI_NFE'
      end
      object Label23: TLabel
        Left = 90
        Top = 48
        Caption = 'Base Cálculo'
      end
      object DBEdtBCIPI: TDBEdit
        Left = 90
        Top = 64
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_IPI'
      end
      object Label24: TLabel
        Left = 192
        Top = 48
        Caption = 'Valor Imposto'
      end
      object DBEdtValorImpostoIPI: TDBEdit
        Left = 192
        Top = 64
        Width = 90
        Height = 21
        DataField = 'VALOR_IPI_NFE'
      end
    end
    object tbsPisCofins: TTabSheet
      Caption = 'PIS/COFINS'
      object Label25: TLabel
        Left = 8
        Top = 4
        Caption = 'Base de Crédito'
      end
      object DBEdit49: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_BASE_CREDITO'
      end
      object b_base_credito: TSpeedButton
        Left = 60
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText14: TDBText
        Left = 88
        Top = 24
        Width = 250
        Height = 17
        DataField = 'DESCRICAO_BASE_CREDITO'
      end
      object Label26: TLabel
        Left = 350
        Top = 4
        Caption = 'Tipo de Crédito'
      end
      object DBEdit50: TDBEdit
        Left = 350
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_TIPO_CREDITO'
      end
      object b_tipo_credito: TSpeedButton
        Left = 402
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText15: TDBText
        Left = 430
        Top = 24
        Width = 250
        Height = 17
        DataField = 'DESCRICAO_TIPO_CREDITO'
      end
      object Label27: TLabel
        Left = 8
        Top = 48
        Caption = 'Situação Tributária'
      end
      object DBEdit51: TDBEdit
        Left = 8
        Top = 64
        Width = 50
        Height = 21
        DataField = 'SITUACAO_TRIBUTARIA_PIS'
      end
      object b_sit_pis_cofins: TSpeedButton
        Left = 60
        Top = 63
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText5: TDBText
        Left = 88
        Top = 68
        Width = 300
        Height = 17
        DataField = 'DESCRICAO_SITUACAO_PIS'
      end
      object Label28: TLabel
        Left = 8
        Top = 92
        Caption = 'Base Cálculo'
      end
      object DBEdit52: TDBEdit
        Left = 8
        Top = 108
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_PIS'
      end
      object Label29: TLabel
        Left = 110
        Top = 92
        Caption = 'Alíquota PIS'
      end
      object DBEdit53: TDBEdit
        Left = 110
        Top = 108
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_PERCENTUAL_PIS'
      end
      object Label30: TLabel
        Left = 192
        Top = 92
        Caption = 'Valor PIS'
      end
      object DBEdit56: TDBEdit
        Left = 192
        Top = 108
        Width = 90
        Height = 21
        DataField = 'VALOR_PIS_NFE'
      end
      object Label31: TLabel
        Left = 294
        Top = 92
        Caption = 'Alíquota COFINS'
      end
      object DBEdit54: TDBEdit
        Left = 294
        Top = 108
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_PERCENTUAL_COFINS'
      end
      object Label32: TLabel
        Left = 390
        Top = 92
        Caption = 'Valor COFINS'
      end
      object DBEdit57: TDBEdit
        Left = 390
        Top = 108
        Width = 90
        Height = 21
        DataField = 'VALOR_COFINS_NFE'
      end
    end
    inherited tbsReformaTributaria: TTabSheet
      inherited edtSitTribIBSCBS: TDBEdit
        DataField = ''
      end
      inherited edtClasTribIBSCBS: TDBEdit
        DataField = ''
      end
      inherited edtBaseCalculoIBSCBS: TDBEdit
        DataField = ''
      end
      inherited pcIBSCBS: TPageControl
        inherited tbsIBSUF: TTabSheet
          inherited edtAliquotaIBSUF: TDBEdit
            DataField = ''
          end
          inherited edtAliqRedIBSUF: TDBEdit
            DataField = ''
          end
          inherited edtPercDifIBSUF: TDBEdit
            DataField = ''
          end
          inherited edtAliqEfetivaIBSUF: TDBEdit
            DataField = ''
          end
          inherited edtValorIBSUF: TDBEdit
            DataField = ''
          end
          inherited edtValorDifIBSUF: TDBEdit
            DataField = ''
          end
        end
        inherited tbsIBSMun: TTabSheet
          inherited edtAliquotaIBSMun: TDBEdit
            DataField = ''
          end
          inherited edtAliqRedIBSMun: TDBEdit
            DataField = ''
          end
          inherited edtPercDifIBSMun: TDBEdit
            DataField = ''
          end
          inherited edtAliqEfetivaIBSMun: TDBEdit
            DataField = ''
          end
          inherited edtValorIBSMun: TDBEdit
            DataField = ''
          end
          inherited edtValorDifIBSMun: TDBEdit
            DataField = ''
          end
        end
        inherited tbsCBS: TTabSheet
          inherited edtAliquotaCBS: TDBEdit
            DataField = ''
          end
          inherited edtAliqRedCBS: TDBEdit
            DataField = ''
          end
          inherited edtPercDifCBS: TDBEdit
            DataField = ''
          end
          inherited edtAliqEfetivaCBS: TDBEdit
            DataField = ''
          end
          inherited edtValorCBS: TDBEdit
            DataField = ''
          end
          inherited edtValorDifCBS: TDBEdit
            DataField = ''
          end
        end
      end
    end
  end
end
