inherited F_NotasEntradaDetalheTributacao: TF_NotasEntradaDetalheTributacao
  Width = 656
  Height = 330
  Caption = 'Nota Entrada Tributacão  Detalhes'
  object RadioGroup1: TDBRadioGroup
    Left = 8
    Top = 44
    Width = 536
    Height = 41
    Caption = 'Tipo Imposto'
    Columns = 5
    DataField = 'CODIGO_TIPO_IMPOSTO'
    Enabled = False
    Items.Strings = (
      'ICMS'
      'IPI'
      'PIS'
      'COFINS'
      'ISS')
    Values.Strings = (
      '1'
      '2'
      '3'
      '4'
      '11')
  end
  object RadioGroup2: TDBRadioGroup
    Left = 8
    Top = 90
    Width = 638
    Height = 41
    Caption = 'Tributação'
    Columns = 5
    DataField = 'CODIGO_TIPO_TRIBUTACAO'
    Enabled = False
    Items.Strings = (
      'Tributado'
      'Isentas'
      'Outras'
      'Difirença'
      'Substituição Tributária')
    Values.Strings = (
      '1'
      '2'
      '3'
      '4'
      '5')
  end
  object PanelImposto: TPanel
    Left = 0
    Top = 136
    Width = 552
    Height = 150
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 8
      Caption = 'Base Cálculo'
    end
    object DBEdit1: TDBEdit
      Left = 120
      Top = 4
      Width = 120
      Height = 21
      Color = clMenu
      DataField = 'BASE_CALCULO'
      Enabled = False
    end
    object Label2: TLabel
      Left = 8
      Top = 36
      Caption = 'Aliquota'
    end
    object DBEdit2: TDBEdit
      Left = 120
      Top = 32
      Width = 120
      Height = 21
      Color = clMenu
      DataField = 'ALIQUOTA'
      Enabled = False
    end
    object Label3: TLabel
      Left = 8
      Top = 64
      Caption = 'Valor Imposto'
    end
    object DBEdit3: TDBEdit
      Left = 120
      Top = 60
      Width = 120
      Height = 21
      Color = clMenu
      DataField = 'IMPOSTO_CREDITADO'
      Enabled = False
    end
    object Label4: TLabel
      Left = 8
      Top = 92
      Caption = 'Aliquota ICMS Corresp.'
    end
    object DBEdit4: TDBEdit
      Left = 146
      Top = 88
      Width = 120
      Height = 21
      Color = clMenu
      DataField = 'ALIQUOTA_ICMS_CORRESP'
      Enabled = False
    end
    object Label5: TLabel
      Left = 8
      Top = 120
      Caption = 'Observações'
    end
    object DBEdit5: TDBEdit
      Left = 120
      Top = 116
      Width = 420
      Height = 21
      DataField = 'OBSERVACOES'
    end
  end
end
