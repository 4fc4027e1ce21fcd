inherited F_NotasEntradaDetalheOutraTributacao: TF_NotasEntradaDetalheOutraTributacao
  Width = 520
  Height = 270
  Caption = 'Detalhes Imposto'
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Novo: TSpeedButton
          Visible = False
        end
      end
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 48
    Caption = 'Natureza'
  end
  object DBEdit1: TDBEdit
    Left = 96
    Top = 44
    Width = 64
    Height = 21
    DataField = 'CODIGO_NATUREZA_OPERACAO'
    TabOrder = 0
  end
  object SpeedButton1: TSpeedButton
    Left = 162
    Top = 44
    Width = 23
    Height = 22
    Hint = 'Consulta Natureza de Operação'
    ShowHint = True
  end
  object DBText1: TDBText
    Left = 190
    Top = 48
    Width = 300
    Height = 17
    DataField = 'DESCRICAO_NATUREZA_OPERACAO'
  end
  object Label2: TLabel
    Left = 8
    Top = 76
    Caption = 'Imposto'
  end
  object DBEdit2: TDBEdit
    Left = 96
    Top = 72
    Width = 64
    Height = 21
    DataField = 'CODIGO_TIPO_IMPOSTO'
    TabOrder = 1
  end
  object SpeedButton2: TSpeedButton
    Left = 162
    Top = 72
    Width = 23
    Height = 22
    Hint = 'Consulta Tipo Imposto'
    ShowHint = True
  end
  object DBText2: TDBText
    Left = 190
    Top = 76
    Width = 300
    Height = 17
    DataField = 'NOME_IMPOSTO'
  end
  object PnlRetencao: TPanel
    Left = 0
    Top = 98
    Width = 512
    Height = 30
    BevelOuter = bvNone
    TabOrder = 2
    object Label3: TLabel
      Left = 8
      Top = 8
      Caption = 'Código Retenção'
    end
    object DBEdit3: TDBEdit
      Left = 104
      Top = 4
      Width = 64
      Height = 21
      DataField = 'CODIGO_RETENCAO'
      TabOrder = 0
    end
    object SpeedButton3: TSpeedButton
      Left = 170
      Top = 4
      Width = 23
      Height = 22
      Hint = 'Consulta Código Retenção'
      ShowHint = True
    end
    object DBText3: TDBText
      Left = 198
      Top = 8
      Width = 300
      Height = 17
      DataField = 'DESCRICAO_CODIGO_RETENCAO'
    end
  end
  object Label4: TLabel
    Left = 8
    Top = 140
    Caption = 'Base Cálculo'
  end
  object DBEdit4: TDBEdit
    Left = 96
    Top = 136
    Width = 100
    Height = 21
    DataField = 'BASE_CALCULO'
    TabOrder = 3
  end
  object Label5: TLabel
    Left = 8
    Top = 168
    Caption = 'Alíquota'
  end
  object DBEdit5: TDBEdit
    Left = 96
    Top = 164
    Width = 100
    Height = 21
    DataField = 'ALIQUOTA'
    TabOrder = 4
  end
  object Label6: TLabel
    Left = 8
    Top = 196
    Caption = 'Valor'
  end
  object DBEdit6: TDBEdit
    Left = 96
    Top = 192
    Width = 100
    Height = 21
    DataField = 'IMPOSTO_CREDITADO'
    TabOrder = 5
  end
  object DBCheckBox1: TDBCheckBox
    Left = 96
    Top = 220
    Width = 100
    Height = 17
    Caption = 'Destacado'
    DataField = 'DESTACADO'
    ValueChecked = '1'
    ValueUnchecked = '0'
    TabOrder = 6
  end
end
