inherited F_NotasEntradaDetalheItemEspecie: TF_NotasEntradaDetalheItemEspecie
  Caption = 'Detalhes dos Itens da Nota de Entrada'
  object Panel1: TPanel
    Left = 0
    Top = 40
    Width = 720
    Height = 92
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 4
      Caption = 'Espécie Gado'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 20
      Width = 60
      Height = 21
      DataField = 'ID_ESPECIE_GADO'
    end
    object SpeedButton2: TSpeedButton
      Left = 70
      Top = 19
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText1: TDBText
      Left = 98
      Top = 24
      Width = 250
      Height = 17
      DataField = 'DESCRICAO'
    end
    object Label2: TLabel
      Left = 360
      Top = 4
      Caption = 'Unidade'
    end
    object DBEdit5: TDBEdit
      Left = 360
      Top = 20
      Width = 50
      Height = 21
      DataField = 'CODIGO_UNIDADE_MEDIDA'
    end
    object SpeedButton3: TSpeedButton
      Left = 412
      Top = 19
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText2: TDBText
      Left = 440
      Top = 24
      Width = 200
      Height = 17
      DataField = 'DESC_UNIDADE_MEDIDA'
    end
    object Label3: TLabel
      Left = 8
      Top = 48
      Caption = 'Quantidade'
    end
    object DBEdit2: TDBEdit
      Left = 8
      Top = 64
      Width = 90
      Height = 21
      DataField = 'QUANTIDADE'
      ReadOnly = True
      Color = clMenu
    end
    object Label4: TLabel
      Left = 110
      Top = 48
      Caption = 'Valor Unitário'
    end
    object DBEdit3: TDBEdit
      Left = 110
      Top = 64
      Width = 90
      Height = 21
      DataField = 'VALOR_UNITARIO'
      ReadOnly = True
      Color = clMenu
    end
    object Label5: TLabel
      Left = 212
      Top = 48
      Caption = 'Valor Total'
    end
    object DBEdit7: TDBEdit
      Left = 212
      Top = 64
      Width = 100
      Height = 21
      DataField = 'VALOR_TOTAL'
      ReadOnly = True
      Color = clMenu
    end
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 134
    Width = 700
    Height = 62
    Caption = 'Tributação'
    object Label6: TLabel
      Left = 8
      Top = 16
      Caption = 'CFOP'
    end
    object DBEdit18: TDBEdit
      Left = 8
      Top = 32
      Width = 60
      Height = 21
      DataField = 'CODIGO_NATUREZA_OPERACAO'
    end
    object b_cfop: TSpeedButton
      Left = 70
      Top = 31
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText3: TDBText
      Left = 98
      Top = 36
      Width = 300
      Height = 17
      DataField = 'DESCRICAO_NATUREZA_OPERACAO'
    end
    object Label7: TLabel
      Left = 420
      Top = 16
      Caption = 'NCM'
    end
    object DBEdit4: TDBEdit
      Left = 420
      Top = 32
      Width = 90
      Height = 21
      DataField = 'NCM'
    end
  end
  inherited pcTrbutacao: TPageControl
    object tbsICMS: TTabSheet
      Caption = 'ICMS'
      object Label8: TLabel
        Left = 8
        Top = 4
        Caption = 'Sit. Tributária ICMS'
      end
      object DBEdit20: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_SITUACAO_TRIBUTARIA'
      end
      object b_STributaria: TSpeedButton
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
        DataField = 'DESCRICAO_SITUACAO_TRIBUTARIA'
      end
      object Label9: TLabel
        Left = 8
        Top = 48
        Caption = 'Alíquota'
      end
      object DBEdit6: TDBEdit
        Left = 8
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_ICMS'
      end
      object Label10: TLabel
        Left = 90
        Top = 48
        Caption = 'Alíquota Redução'
      end
      object DBEdit16: TDBEdit
        Left = 90
        Top = 64
        Width = 70
        Height = 21
        DataField = 'REDUCAO_BASE_ICMS'
      end
      object Label11: TLabel
        Left = 192
        Top = 48
        Caption = 'Base Cálculo'
      end
      object DBEdit43: TDBEdit
        Left = 192
        Top = 64
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_ICMS'
      end
      object Label12: TLabel
        Left = 294
        Top = 48
        Caption = 'Valor Imposto'
      end
      object DBEdit44: TDBEdit
        Left = 294
        Top = 64
        Width = 90
        Height = 21
        DataField = 'VALOR_ICMS_NFE'
      end
      object Label13: TLabel
        Left = 396
        Top = 48
        Caption = 'ICMS Diferido'
      end
      object Edt_IcmsDiferido: TDBEdit
        Left = 396
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ICMS_DIFERIDO'
      end
    end
    object tbsIPI: TTabSheet
      Caption = 'IPI'
      object Label14: TLabel
        Left = 8
        Top = 4
        Caption = 'Sit. Tributária'
      end
      object DBEdit38: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'SITUACAO_TRIBUTARIA_IPI'
      end
      object b_pesquisa_st_ipi: TSpeedButton
        Left = 60
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText5: TDBText
        Left = 88
        Top = 24
        Width = 300
        Height = 17
        DataField = 'DESCRICAO_SITUACAO_IPI'
      end
      object Label15: TLabel
        Left = 8
        Top = 48
        Caption = 'Alíquota'
      end
      object DBEdit8: TDBEdit
        Left = 8
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_IPI_NFE'
      end
      object Label16: TLabel
        Left = 90
        Top = 48
        Caption = 'Base Cálculo'
      end
      object DBEdit47: TDBEdit
        Left = 90
        Top = 64
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_IPI'
      end
      object Label17: TLabel
        Left = 192
        Top = 48
        Caption = 'Valor Imposto'
      end
      object DBEdit48: TDBEdit
        Left = 192
        Top = 64
        Width = 90
        Height = 21
        DataField = 'VALOR_IPI_NFE'
      end
    end
    object tbsPisCofins: TTabSheet
      Caption = 'PIS/COFINS'
      object Label18: TLabel
        Left = 8
        Top = 4
        Caption = 'Base de Crédito'
      end
      object DBEdit49: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_BASE_CREDITO_PISCOFINS'
      end
      object b_base_credito: TSpeedButton
        Left = 60
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText6: TDBText
        Left = 88
        Top = 24
        Width = 250
        Height = 17
        DataField = 'DESCRICAO_BASE_CREDITO'
      end
      object Label19: TLabel
        Left = 350
        Top = 4
        Caption = 'Tipo de Crédito'
      end
      object DBEdit50: TDBEdit
        Left = 350
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_TIPO_CREDITO_PISCOFINS'
      end
      object b_tipo_credito: TSpeedButton
        Left = 402
        Top = 19
        Width = 23
        Height = 22
        Caption = '...'
      end
      object DBText7: TDBText
        Left = 430
        Top = 24
        Width = 250
        Height = 17
        DataField = 'DESCRICAO_TIPO_CREDITO'
      end
      object Label20: TLabel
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
      object DBText8: TDBText
        Left = 88
        Top = 68
        Width = 300
        Height = 17
        DataField = 'DESCRICAO_SITUACAO_PIS_COFINS'
      end
      object Label21: TLabel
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
      object Label22: TLabel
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
      object Label23: TLabel
        Left = 192
        Top = 92
        Caption = 'Alíquota COFINS'
      end
      object DBEdit54: TDBEdit
        Left = 192
        Top = 108
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_PERCENTUAL_COFINS'
      end
      object Label24: TLabel
        Left = 288
        Top = 92
        Caption = 'Crédito Presumido'
      end
      object DBEdit55: TDBEdit
        Left = 288
        Top = 108
        Width = 90
        Height = 21
        DataField = 'CRED_PRESUMIDO_PISCOFINS'
      end
      object Label25: TLabel
        Left = 390
        Top = 92
        Caption = 'Valor PIS'
      end
      object DBEdit56: TDBEdit
        Left = 390
        Top = 108
        Width = 90
        Height = 21
        DataField = 'VALOR_PIS_NFE'
      end
      object Label26: TLabel
        Left = 492
        Top = 92
        Caption = 'Valor COFINS'
      end
      object DBEdit57: TDBEdit
        Left = 492
        Top = 108
        Width = 90
        Height = 21
        DataField = 'VALOR_COFINS_NFE'
      end
    end
  end
end
