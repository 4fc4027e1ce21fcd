inherited F_NotasEntradaFrete: TF_NotasEntradaFrete
  Width = 520
  Height = 150
  Caption = 'Rateio de Frete'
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
    Caption = 'Fornecedor'
  end
  object DBEdit1: TDBEdit
    Left = 96
    Top = 44
    Width = 64
    Height = 21
    DataField = 'CODIGO_FORNECEDOR'
    TabOrder = 0
  end
  object SpeedButton1: TSpeedButton
    Left = 162
    Top = 44
    Width = 23
    Height = 22
    Hint = 'Consulta Fornecedor'
    ShowHint = True
  end
  object DBText1: TDBText
    Left = 190
    Top = 48
    Width = 300
    Height = 17
    DataField = 'RAZAO_SOCIAL'
  end
  object Label2: TLabel
    Left = 8
    Top = 76
    Caption = 'Nota Entrada'
  end
  object DBEdit2: TDBEdit
    Left = 96
    Top = 72
    Width = 90
    Height = 21
    DataField = 'NOTA_ENTRADA'
    TabOrder = 1
  end
end
