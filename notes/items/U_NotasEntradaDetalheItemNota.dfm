inherited F_NotasEntradaDetalheItemNota: TF_NotasEntradaDetalheItemNota
  Caption = 'Detalhe dos Itens  da Nota de Entrada'
  object Panel1: TPanel
    Left = 0
    Top = 40
    Width = 720
    Height = 160
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 4
      Caption = 'Produto'
    end
    object DBEdit1: TDBEdit
      Left = 8
      Top = 20
      Width = 400
      Height = 21
      DataField = 'DESCRICAO'
    end
    object Label2: TLabel
      Left = 420
      Top = 4
      Caption = 'Unidade'
    end
    object DBEdit2: TDBEdit
      Left = 420
      Top = 20
      Width = 50
      Height = 21
      DataField = 'CODIGO_UNIDADE_MEDIDA'
    end
    object SpeedButton1: TSpeedButton
      Left = 472
      Top = 19
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText2: TDBText
      Left = 500
      Top = 24
      Width = 180
      Height = 17
      DataField = 'DESCRICAO_UNIDADE_MEDIDA'
    end
    object Label3: TLabel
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
      ReadOnly = True
      Color = clMenu
    end
    object Label4: TLabel
      Left = 110
      Top = 48
      Caption = 'Peso'
    end
    object DBEdit4: TDBEdit
      Left = 110
      Top = 64
      Width = 90
      Height = 21
      DataField = 'PESO'
      ReadOnly = True
      Color = clMenu
    end
    object Label5: TLabel
      Left = 204
      Top = 68
      Caption = 'Kg'
    end
    object Label6: TLabel
      Left = 230
      Top = 48
      Caption = 'Valor Unitário'
    end
    object DBEdit5: TDBEdit
      Left = 230
      Top = 64
      Width = 90
      Height = 21
      DataField = 'VALOR_UNITARIO'
      ReadOnly = True
      Color = clMenu
    end
    object Label7: TLabel
      Left = 340
      Top = 48
      Caption = 'Valor Total'
    end
    object DBText1: TDBText
      Left = 340
      Top = 64
      Width = 100
      Height = 17
      DataField = 'Valor Total'
    end
    object Label8: TLabel
      Left = 8
      Top = 92
      Caption = 'Classificação Fiscal'
    end
    object DBEdit11: TDBEdit
      Left = 8
      Top = 108
      Width = 90
      Height = 21
      DataField = 'CODIGO_CLASSIFICACAO_FISCAL'
    end
    object b_classificacao_fiscal: TSpeedButton
      Left = 100
      Top = 107
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBText3: TDBText
      Left = 128
      Top = 112
      Width = 250
      Height = 17
      DataField = 'DESCRICAO_CLASSIFICACAO_FISCAL'
    end
    object Label9: TLabel
      Left = 400
      Top = 92
      Caption = 'NCM'
    end
    object DBEdit12: TDBEdit
      Left = 400
      Top = 108
      Width = 90
      Height = 21
      DataField = 'NCM'
    end
    object Label10: TLabel
      Left = 8
      Top = 136
      Caption = 'CFOP'
    end
    object txtCfop: TDBText
      Left = 8
      Top = 152
      Width = 400
      Height = 17
      DataField = 'NOME_NATUREZA_OPERACAO'
    end
  end
  inherited pcTrbutacao: TPageControl
    object tbsICMS: TTabSheet
      Caption = 'ICMS'
      object Label11: TLabel
        Left = 8
        Top = 4
        Caption = 'Situação Tributária'
      end
      object DBEdit9: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_SITUACAO_TRIBUTARIA'
      end
      object SpeedButton2: TSpeedButton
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
      object Label12: TLabel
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
      object Label13: TLabel
        Left = 90
        Top = 48
        Caption = 'Redução ICMS'
      end
      object DBEdit7: TDBEdit
        Left = 90
        Top = 64
        Width = 70
        Height = 21
        DataField = 'REDUCAO_ICMS'
      end
      object Label14: TLabel
        Left = 172
        Top = 48
        Caption = 'Valor ICMS'
      end
      object dbeValorIcms: TDBEdit
        Left = 172
        Top = 64
        Width = 90
        Height = 21
        DataField = 'VALOR_ICMS_NFE'
      end
      object Label15: TLabel
        Left = 274
        Top = 48
        Caption = 'ICMS Diferido'
      end
      object Edt_IcmsDiferido: TDBEdit
        Left = 274
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ICMS_DIFERIDO'
      end
    end
    object tbsIPI: TTabSheet
      Caption = 'IPI'
      object Label16: TLabel
        Left = 8
        Top = 4
        Caption = 'Situação Tributária IPI'
      end
      object DBEdit10: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'SITUACAO_TRIBUTARIA_IPI'
      end
      object SpeedButton3: TSpeedButton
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
      object Label17: TLabel
        Left = 8
        Top = 48
        Caption = 'Alíquota IPI'
      end
      object DBEdit8: TDBEdit
        Left = 8
        Top = 64
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_IPI'
      end
      object Label18: TLabel
        Left = 90
        Top = 48
        Caption = 'Valor IPI'
      end
      object dbeValorIpi: TDBEdit
        Left = 90
        Top = 64
        Width = 90
        Height = 21
        DataField = 'VALOR_IPI'
      end
    end
    object tbsPisCofins: TTabSheet
      Caption = 'PIS/COFINS'
      object Label19: TLabel
        Left = 8
        Top = 4
        Caption = 'Base de Crédito'
      end
      object dbeBaseCreditoPisCofins: TDBEdit
        Left = 8
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_BASE_CREDITO_PISCOFINS'
      end
      object btnBaseCreditoPisCofins: TSpeedButton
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
        DataField = 'DESC_BASE_CREDITO_PC'
      end
      object Label20: TLabel
        Left = 350
        Top = 4
        Caption = 'Tipo de Crédito'
      end
      object dbeTipoCreditoPisCofins: TDBEdit
        Left = 350
        Top = 20
        Width = 50
        Height = 21
        DataField = 'CODIGO_TIPO_CREDITO_PISCOFINS'
      end
      object btnTipoCreditoPisCofins: TSpeedButton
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
        DataField = 'DESC_TIPO_CREDITO_PC'
      end
      object Label21: TLabel
        Left = 8
        Top = 48
        Caption = 'Situação Tributária'
      end
      object dbeSituacaoTributariaPisCofins: TDBEdit
        Left = 8
        Top = 64
        Width = 50
        Height = 21
        DataField = 'SITUACAO_TRIBUTARIA_PIS'
      end
      object btnSituacaoTributariaPisCofins: TSpeedButton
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
        DataField = 'ST_PIS_COFINS'
      end
      object Label22: TLabel
        Left = 8
        Top = 92
        Caption = 'Base Cálculo'
      end
      object dbeBaseCalculoPisCofins: TDBEdit
        Left = 8
        Top = 108
        Width = 90
        Height = 21
        DataField = 'BASE_CALCULO_PIS'
      end
      object Label23: TLabel
        Left = 110
        Top = 92
        Caption = 'Alíquota PIS'
      end
      object dbeAliquotaPis: TDBEdit
        Left = 110
        Top = 108
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_PERCENTUAL_PIS'
      end
      object Label24: TLabel
        Left = 192
        Top = 92
        Caption = 'Alíquota COFINS'
      end
      object dbeAliquotaCofins: TDBEdit
        Left = 192
        Top = 108
        Width = 70
        Height = 21
        DataField = 'ALIQUOTA_PERCENTUAL_COFINS'
      end
      object Label25: TLabel
        Left = 288
        Top = 92
        Caption = 'Crédito Presumido'
      end
      object dbeCreditoPresumidoPisCofins: TDBEdit
        Left = 288
        Top = 108
        Width = 90
        Height = 21
        DataField = 'CRED_PRESUMIDO_PISCOFINS'
      end
      object Label26: TLabel
        Left = 390
        Top = 92
        Caption = 'Valor PIS'
      end
      object dbeValorPis: TDBEdit
        Left = 390
        Top = 108
        Width = 90
        Height = 21
        DataField = 'VALOR_PIS_NFE'
      end
      object Label27: TLabel
        Left = 492
        Top = 92
        Caption = 'Valor COFINS'
      end
      object dbeValorCofins: TDBEdit
        Left = 492
        Top = 108
        Width = 90
        Height = 21
        DataField = 'VALOR_COFINS_NFE'
      end
    end
  end
end
